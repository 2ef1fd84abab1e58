float fadd(float a, float b) { return a + b; }
double dadd(double a, double b) { return a + b; }
double dmul(double a, double b) { return a * b - b / a; }
int dcmp(double a, double b) { return a < b; }
int dcmpeq(double a, double b) { return a == b; }
float fneg(float a) { return -a; }
double dneg(double a) { return -a; }
float fabsv(float a) { return __builtin_fabsf(a); }
double dabsv(double a) { return __builtin_fabs(a); }
float fcopy(float a, float b) { return __builtin_copysignf(a, b); }
int f2i(float a) { return (int)a; }
unsigned f2u(float a) { return (unsigned)a; }
float i2f(int a) { return a; }
float u2f(unsigned a) { return a; }
float u8tof(unsigned char a) { return a; }
double i2d(int a) { return a; }
double u2d(unsigned a) { return a; }
int d2i(double a) { return (int)a; }
unsigned d2u(double a) { return (unsigned)a; }
double f2d(float a) { return a; }
float d2f(double a) { return a; }
long long f2l(float a) { return (long long)a; }
unsigned long long f2ul(float a) { return (unsigned long long)a; }
long long d2l(double a) { return (long long)a; }
float l2f(long long a) { return a; }
double l2d(long long a) { return a; }
double ul2d(unsigned long long a) { return a; }
float ul2f(unsigned long long a) { return a; }
short f2s(float a) { return a; }
unsigned char f2uc(float a) { return a; }
float sc2f(signed char a) { return a; }
float frem(float a, float b) { return __builtin_fmodf(a, b); }
int fcmpx(float a, float b) { return (a < b) + (a >= b) * 2 + (a != b) * 4 + (a == b) * 8; }
int dsel(double a, double b) { return a > b ? 3 : 7; }
double dselv(double a, double b, int c) { return c ? a : b; }
double dconst(double a) { return a * 3.25 + 1.0; }
float fconst(float a) { return a * 3.25f + 1.0f; }
double dpoly(double *x, int n) { double s = 0; for (int i = 0; i < n; i++) s = s * 0.5 + x[i]; return s; }
float fsum(float *x, int n) { float s = 0; for (int i = 0; i < n; i++) s += x[i]; return s; }
