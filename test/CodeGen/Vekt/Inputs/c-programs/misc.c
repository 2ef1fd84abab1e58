#include <stdarg.h>
struct P { int x; short y; char c; };
struct Q { char a; int b; long long c; double d; };
struct B { unsigned a : 3; unsigned b : 7; int c : 5; unsigned d : 17; };
int g; short gs[10]; struct P gp = {1, 2, 3};
const int tbl[4] = {1, 2, 3, 4};
char *str = "hello";
int sum(int *a, int n) { int s = 0; for (int i = 0; i < n; i++) s += a[i]; return s; }
int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }
int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
int getx(struct P *p) { return p->x + p->y + p->c; }
struct P mkp(int x) { struct P p; p.x = x; p.y = x; p.c = x; return p; }
int usep(void) { struct P p = mkp(3); return getx(&p); }
void setq(struct Q *q, double d) { q->a = 1; q->b = 2; q->c = 3; q->d = d; }
long long getqc(struct Q q) { return q.c + q.b; }
unsigned getbf(struct B *b) { return b->a + b->b + b->c + b->d; }
void setbf(struct B *b, int v) { b->a = v; b->b = v; b->c = v; b->d = v; }
int vsum(int n, ...) { va_list ap; va_start(ap, n); int s = 0; for (int i = 0; i < n; i++) s += va_arg(ap, int); va_end(ap); return s; }
double vdsum(int n, ...) { va_list ap; va_start(ap, n); double s = 0; for (int i = 0; i < n; i++) s += va_arg(ap, double); va_end(ap); return s; }
long long vlsum(int n, ...) { va_list ap; va_start(ap, n); long long s = 0; for (int i = 0; i < n; i++) s += va_arg(ap, long long); va_end(ap); return s; }
int callv(void) { return vsum(3, 1, 2, 3) + (int)vdsum(2, 1.0, 2.0) + (int)vlsum(1, 5LL); }
int gsum(void) { int s = 0; for (int i = 0; i < 10; i++) s += gs[i]; return s + tbl[g & 3] + str[1]; }
void copyarr(int *d, const int *s, int n) { while (n--) *d++ = *s++; }
int strl(const char *s) { int n = 0; while (*s++) n++; return n; }
int local_arr(int i) { int a[16]; for (int k = 0; k < 16; k++) a[k] = k * i; return a[i & 15]; }
int (*fp)(int) = fact;
int callfp(int x) { return fp(x) + fib(x); }
long long calll(long long a) { return getqc((struct Q){1, 2, a, 3.0}); }
double calld(double x) { return x + (double)fact(3); }
int cond(int a, int b) { if (a > b && b != 0) return a / b; else if (a == b) return 1; return 0; }
unsigned char uc(unsigned char a, unsigned char b) { return a > b ? a - b : b - a; }
short ss(short a, short b) { return a < b ? a : b; }
int matrix(int m[4][4]) { int t = 0; for (int i = 0; i < 4; i++) for (int j = 0; j < 4; j++) t += m[i][j] * m[j][i]; return t; }
