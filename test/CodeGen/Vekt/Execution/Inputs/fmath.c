#include "exec.h"
#include <complex.h>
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

double dv[] = {0.0, -0.0, 0.25, 0.5, -0.5, 1.0, 1.5, 2.5, -2.5, 3.7, -3.7,
               100.0, 1e-300, 123456.5, -7.5e6, 0.0 / 0.0};

int main(void) {
  for (int i = 0; i < COUNT(dv); i++) {
    double a = dv[i];
    float f = (float)a;
    int e = 0;
    printf("%d:\n", i);
    pd(" floor", r_floor(a));
    pf(" roundf", r_roundf(f));
    pf(" frexpf", r_frexpf(f, &e));
    printf(" e %d\n", f == f ? e : 0);
    pd(" sqrt", r_sqrt(a));
    pf(" nan", r_nan(f));
    pd(" powi", r_powi(a, i - 5));
    if (a == a && a > -1e9 && a < 1e9)
      printf(" lround %ld llround %lld d2ll %lld\n", r_lround(a, f),
             r_llround(a), r_d2ll(a));
    if (a == a && a > -129.0 && a < 128.0)
      printf(" f2sc %d\n", r_f2sc(f));
    if (a == a && a > -1.0 && a < 65536.0)
      printf(" d2us %u\n", r_d2us(a));
    if (a == a && a > -1.0)
      printf(" f2ull %llu\n", r_f2ull(f));
    printf(" f2b %d\n", r_f2b(a));
    if (a > 0.0 && a < 10.0)
      printf(" trig %.6f\n", r_trig(a));
    for (int j = 0; j < COUNT(dv); j += 3) {
      double b = dv[j];
      pd("  minmax", r_minmax(a, b));
      pf("  minmaxf", r_minmaxf(f, (float)b));
      pd("  fma", r_fma(a, b, 0.1));
      pf("  fmaf", r_fmaf(f, (float)b, 0.1f));
    }
  }
  for (int i = 0; i < 6; i++)
    pd("consts", r_consts(i));
  float fs[2];
  double ds[3];
  r_stores(fs, ds);
  pf("store", fs[0]);
  pf("store", fs[1]);
  for (int i = 0; i < 3; i++)
    pd("store", ds[i]);
  pf("ull2f", r_ull2f(0xfffffffffffffULL));
  pd("us2d", r_us2d(65535));
  float _Complex c = r_cmul(1.5f + 2.0f * I, -0.5f + 3.0f * I);
  pf("cmul re", crealf(c));
  pf("cmul im", cimagf(c));
  double _Complex d = r_cdiv(1.5 + 2.0 * I, -0.5 + 3.0 * I);
  /* The last bit of a complex quotient depends on the library's method. */
  printf("cdiv %.12f %.12f\n", creal(d), cimag(d));
  double coef[] = {1.0, -2.0, 0.5, 3.25};
  pd("horner", r_horner(coef, 4, 1.75));
  return 0;
}
