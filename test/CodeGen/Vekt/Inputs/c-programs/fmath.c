double r_floor(double a) { return __builtin_floor(a) + __builtin_ceil(a) + __builtin_trunc(a); }
float r_roundf(float a) { return __builtin_roundf(a) - __builtin_rintf(a) + __builtin_nearbyintf(a); }
double r_minmax(double a, double b) { return __builtin_fmin(a, b) * __builtin_fmax(a, b); }
float r_minmaxf(float a, float b) { return __builtin_fminf(a, b) - __builtin_fmaxf(a, b); }
double r_fma(double a, double b, double c) { return __builtin_fma(a, b, c); }
float r_fmaf(float a, float b, float c) { return __builtin_fmaf(a, b, c); }
double r_powi(double a, int n) { return __builtin_powi(a, n); }
long r_lround(double a, float b) { return __builtin_lround(a) + __builtin_lrintf(b); }
long long r_llround(double a) { return __builtin_llround(a); }
double r_sqrt(double a) { return __builtin_sqrt(a * a + 1.0); }
float r_frexpf(float a, int *e) { return __builtin_frexpf(a, e) + __builtin_ldexpf(a, 3); }
double r_trig(double a) { return __builtin_sin(a) / __builtin_cos(a) + __builtin_pow(a, 0.5); }
float r_nan(float a) { return a + __builtin_nanf("") - __builtin_inff(); }
double r_consts(int i) { static const double t[] = { 0.0, -0.0, 1.0, 4.9e-324, 1e308, __builtin_inf() }; return t[i]; }
void r_stores(float *f, double *d) { f[0] = -0.0f; f[1] = 1e-40f; d[0] = -0.0; d[1] = 4.9e-324; d[2] = 0.1; }
signed char r_f2sc(float a) { return a; }
unsigned short r_d2us(double a) { return a; }
unsigned long long r_f2ull(float a) { return a; }
float r_ull2f(unsigned long long a) { return a; }
double r_us2d(unsigned short a) { return a; }
long long r_d2ll(double a) { return a; }
int r_f2b(double a) { return (_Bool)a; }
float _Complex r_cmul(float _Complex a, float _Complex b) { return a * b; }
double _Complex r_cdiv(double _Complex a, double _Complex b) { return a / b; }
double r_horner(const double *c, int n, double x) { double r = 0; while (n--) r = r * x + c[n]; return r; }
