#include "exec.h"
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

double dv[] = {0.0, -0.0, 1.0, -1.0, 0.5, -2.5, 3.75, 1e-300, -1e-310,
               4.9e-324, 1e300, -1e300, 123456.789, 2147483647.0,
               -2147483648.0, 4294967295.0, 9.2e18, -9.2e18, 1.8e19,
               16777217.0, 0.1, 1.0 / 0.0, -1.0 / 0.0, 0.0 / 0.0};
long long lv[] = {0, 1, -1, 16777217, -16777217, 0x7fffffff, 0xffffffffLL,
                  0x20000000000001LL, -0x20000000000001LL,
                  0x7fffffffffffffffLL, -0x7fffffffffffffffLL - 1};

static int in(double d, double lo, double hi) { return d > lo && d < hi; }
/* Narrowing a double outside float's range is undefined in C. */
static float narrowed(double d) {
  return d > 3.4e38 ? 1.0f / 0.0f : d < -3.4e38 ? -1.0f / 0.0f : (float)d;
}

int main(void) {
  for (int i = 0; i < COUNT(dv); i++) {
    double a = dv[i];
    float f = narrowed(a);
    printf("%d:", i);
    pd(" d", a);
    pf(" f", f);
    pf(" fneg", fneg(f));
    pd(" dneg", dneg(a));
    pf(" fabs", fabsv(f));
    pd(" dabs", dabsv(a));
    pf(" fcopy", fcopy(3.0f, f));
    pd(" f2d", f2d(f));
    if (in(a, -3.4e38, 3.4e38))
      pf(" d2f", d2f(a));
    pd(" dconst", dconst(a));
    pf(" fconst", fconst(f));
    if (in(a, -2147483649.0, 2147483648.0))
      printf(" d2i %d f2i %d\n", d2i(a), in(f, -2147483649.0, 2147483648.0) ? f2i(f) : 0);
    if (in(a, -1.0, 4294967296.0))
      printf(" d2u %u f2u %u\n", d2u(a), in(f, -1.0, 4294967296.0) ? f2u(f) : 0);
    if (in(a, -9.3e18, 9.3e18))
      printf(" d2l %lld f2l %lld\n", d2l(a), f2l(f));
    if (in(f, -1.0, 1.8e19))
      printf(" f2ul %llu\n", f2ul(f));
    if (in(f, -32769.0, 32768.0))
      printf(" f2s %d\n", f2s(f));
    if (in(f, -1.0, 256.0))
      printf(" f2uc %u\n", f2uc(f));
    for (int j = 0; j < COUNT(dv); j++) {
      double b = dv[j];
      float g = narrowed(b);
      printf("%d,%d: %d %d %d %d\n", i, j, dcmp(a, b), dcmpeq(a, b),
             fcmpx(f, g), dsel(a, b));
      pd(" dselv", dselv(a, b, i & 1));
      pf(" fadd", fadd(f, g));
      pd(" dadd", dadd(a, b));
      pd(" dmul", dmul(a, b));
      pf(" frem", frem(f, g));
    }
  }
  for (int i = 0; i < COUNT(lv); i++) {
    long long l = lv[i];
    printf("l%d:", i);
    pf(" i2f", i2f((int)l));
    pf(" u2f", u2f((unsigned)l));
    pf(" u8tof", u8tof((unsigned char)l));
    pd(" i2d", i2d((int)l));
    pd(" u2d", u2d((unsigned)l));
    pf(" l2f", l2f(l));
    pd(" l2d", l2d(l));
    pd(" ul2d", ul2d((unsigned long long)l));
    pf(" ul2f", ul2f((unsigned long long)l));
    pf(" sc2f", sc2f((signed char)l));
  }
  double xs[] = {1.5, -2.25, 1e10, 3.0, 0.125};
  float fs[] = {1.5f, -2.25f, 1e10f, 3.0f, 0.125f};
  pd("dpoly", dpoly(xs, 5));
  pf("fsum", fsum(fs, 5));
  return 0;
}
