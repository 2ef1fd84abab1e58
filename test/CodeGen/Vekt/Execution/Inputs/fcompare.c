#include "exec.h"
int flt(float a, float b) { return a < b; }
int fle(float a, float b) { return a <= b; }
int fnge(float a, float b) { return !(a >= b); }
int fngt(float a, float b) { return !(a > b); }
int dlt(double a, double b) { return a < b; }
int dge(double a, double b) { return a >= b; }
int dnlt(double a, double b) { return !(a < b); }
int dnle(double a, double b) { return !(a <= b); }
int fisnan(float a) { return __builtin_isnan(a); }
int disinf(double a) { return __builtin_isinf(a); }
int fisfinite(float a) { return __builtin_isfinite(a); }
int disnormal(double a) { return __builtin_isnormal(a); }
int dsignbit(double a) { return __builtin_signbit(a); }
int ffpclass(float a) { return __builtin_fpclassify(0, 1, 2, 3, 4, a); }
int dfpclass(double a) { return __builtin_fpclassify(0, 1, 2, 3, 4, a); }
int fislessgreater(float a, float b) { return __builtin_islessgreater(a, b); }
int fisunordered(float a, float b) { return __builtin_isunordered(a, b); }
int disless(double a, double b) { return __builtin_isless(a, b); }
int disgreaterequal(double a, double b) { return __builtin_isgreaterequal(a, b); }
int dislessgreater(double a, double b) { return __builtin_islessgreater(a, b); }
int fbranch(float a, float b, int x) { if (a < b || __builtin_isunordered(a, b)) return x + 1; return x - 1; }
int dbranch(double a, double b, int x) { if (a != a) return 5; if (a >= b) return x * 3; return x; }
int dcmpzero(double a) { return (a > 0.0) + (a < 0.0) * 2 + (a == 0.0) * 4; }
int fcmpconst(float a) { return a > 1.5f && a < 1e10f; }
int dcmpconst(double a) { return a >= -2.5 || a == 3.0; }
float fclamp(float x) { return x < 0.0f ? 0.0f : x > 1.0f ? 1.0f : x; }
double dclamp(double x, double lo) { return x < lo ? lo : x < 1.0 ? x : 1.0; }
int fcount(const float *p, int n, float t) { int c = 0; for (int i = 0; i < n; i++) c += p[i] > t; return c; }
double dmaxarr(const double *p, int n) { double m = p[0]; for (int i = 1; i < n; i++) if (p[i] > m) m = p[i]; return m; }

double dv[] = {0.0, -0.0, 1.0, -1.0, 1.5, 2.0, -2.5, 3.0, 1e-310, 1e-45,
               1e10, 3.5e38, 1e300, 1.0 / 0.0, -1.0 / 0.0, 0.0 / 0.0};

int main(void) {
  float fa[COUNT(dv)];
  for (int i = 0; i < COUNT(dv); i++) {
    double a = dv[i];
    float f = a > 3.4e38 ? 1.0f / 0.0f : (float)a;
    fa[i] = f;
    printf("%d: %d %d %d %d %d %d %d %d %d %d\n", i, fisnan(f), disinf(a),
           fisfinite(f), disnormal(a), dsignbit(a), ffpclass(f), dfpclass(a),
           dcmpzero(a), fcmpconst(f), dcmpconst(a));
    pf(" fclamp", fclamp(f));
    pd(" dclamp", dclamp(a, -1.0));
    for (int j = 0; j < COUNT(dv); j++) {
      double b = dv[j];
      float g = b > 3.4e38 ? 1.0f / 0.0f : (float)b;
      printf("%d,%d: %d%d%d%d %d%d%d%d %d%d %d%d%d %d %d\n", i, j, flt(f, g),
             fle(f, g), fnge(f, g), fngt(f, g), dlt(a, b), dge(a, b),
             dnlt(a, b), dnle(a, b), fislessgreater(f, g), fisunordered(f, g),
             disless(a, b), disgreaterequal(a, b), dislessgreater(a, b),
             fbranch(f, g, i), dbranch(a, b, j));
    }
  }
  for (int i = 0; i < COUNT(dv); i++)
    printf("count %d %d\n", i, fcount(fa, COUNT(dv), fa[i]));
  pd("dmaxarr", dmaxarr(dv, COUNT(dv) - 3));
  return 0;
}
