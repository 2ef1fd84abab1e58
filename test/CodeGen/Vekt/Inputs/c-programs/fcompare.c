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
