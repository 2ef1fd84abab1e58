#include "exec.h"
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

int iv[] = {0, 1, -1, 2, 5, 7, 12, -12, 100, 255, 256, -32768, 65535,
            0x12345, -0x7fffffff};

int main(void) {
  int arr[16], cp[16];
  for (int i = 0; i < 16; i++)
    arr[i] = i * i - 20;
  copyarr(cp, arr, 16);
  printf("sum %d %d\n", sum(arr, 16), sum(cp, 7));
  for (int i = 0; i <= 12; i++)
    printf("fact %d %d fib %d callfp %d\n", i, fact(i), fib(i), callfp(i));
  printf("usep %d callv %d calll %lld\n", usep(), callv(), calll(-77));
  pd("calld", calld(0.25));
  struct P p = mkp(-300);
  printf("mkp %d %d %d getx %d\n", p.x, p.y, p.c, getx(&p));
  struct Q q;
  setq(&q, -2.5);
  printf("q %d %d %lld %lld\n", q.a, q.b, q.c, getqc(q));
  pd("q.d", q.d);
  struct B b;
  memset(&b, 0, sizeof b);
  for (int i = 0; i < COUNT(iv); i++) {
    setbf(&b, iv[i]);
    printf("bf %d: %u %d %d %d %u\n", i, b.a, b.b, b.c, b.d, getbf(&b));
  }
  for (int i = 0; i < 10; i++)
    gs[i] = (short)(i * 1000 - 3000);
  for (g = 0; g < 4; g++)
    printf("gsum %d %d\n", g, gsum());
  printf("strl %d %d\n", strl(str), strl(""));
  for (int i = 0; i < COUNT(iv); i++) {
    printf("local %d %d\n", i, local_arr(iv[i] & 0xff));
    for (int j = 0; j < COUNT(iv); j++)
      printf(" %d,%d: %d %u %d\n", i, j,
             iv[i] == -0x7fffffff && iv[j] == -1 ? 0 : cond(iv[i], iv[j]),
             uc(iv[i], iv[j]), ss(iv[i], iv[j]));
  }
  printf("vsum %d %d\n", vsum(0), vsum(5, -1, 2, -3, 4, 0x7fff0000));
  pd("vdsum", vdsum(4, 0.5, -1e10, 3.25, 1e-5));
  printf("vlsum %lld\n", vlsum(3, 0x100000000LL, -5LL, 0x7fffffff00000000LL));
  int m[4][4];
  for (int i = 0; i < 4; i++)
    for (int j = 0; j < 4; j++)
      m[i][j] = i * 4 - j * 3 + 1;
  printf("matrix %d\n", matrix(m));
  return 0;
}
