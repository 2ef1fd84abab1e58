#include "exec.h"
typedef long long s64; typedef unsigned long long u64;
struct S { s64 a; unsigned char b[3]; short c; };
struct L { u64 x : 40; unsigned y : 5; s64 z : 19; };
struct S gsa[4];
s64 sel64(s64 a, s64 b, int c) { return c ? a : b; }
int br64(s64 a, s64 b) { if (a == b) return 1; if ((u64)a > (u64)b) return 2; return 3; }
s64 sum64(s64 *p, int n) { s64 s = 0; while (n-- > 0) s += *p++ * 3; return s; }
u64 fact64(unsigned n) { return n ? n * fact64(n - 1) : 1; }
short sh16(short a, int n) { return (short)(a << n) >> 2; }
unsigned short ush16(unsigned short a, int n) { return a >> n; }
signed char sc(signed char a) { return a * -3 / 7; }
unsigned char ucmp(unsigned char a, unsigned char b) { return a < b; }
int vla(int n) { int a[n]; for (int i = 0; i < n; i++) a[i] = i; return a[n / 2]; }
s64 getl(struct L *l) { return l->x + l->y + l->z; }
void setl(struct L *l, s64 v) { l->x = v; l->y = v; l->z = v; }
int gs(int i) { return gsa[i & 3].b[1] + gsa[i & 3].c + (int)gsa[i & 3].a; }
int ptrdiff(int *a, int *b) { return b - a; }
int lt0(int a) { return a < 0; }
unsigned mulc(unsigned a) { return a * 10u + (a >> 3) - (a & 0xff00); }
int bigconst(int a) { return a ^ 0x12345678; }
s64 shlc(s64 a) { return (a << 17) | ((u64)a >> 40); }
s64 mulc64(s64 a) { return a * 1000003LL; }
u64 divc64(u64 a) { return a / 10; }
int divc(int a) { return a / 7 + a % 9; }
unsigned udivc(unsigned a) { return a / 10; }
int (*pick(int k))(int) { return k ? lt0 : divc; }
int callpick(int k, int v) { return pick(k)(v); }
float fsel(float a, float b) { return a > b ? a - b : b * 0.5f; }
int fbranch(float a) { if (a != a) return -1; if (a > 1e10f) return 1; return 0; }
double dmix(float f, int i, double d) { return f * i + d; }
long long dtoll(double d) { return (long long)d; }
int countbits(u64 v) { int n = 0; while (v) { n += v & 1; v >>= 1; } return n; }

s64 lv[] = {0, 1, -1, 3, -3, 7, 100, -100, 0x7f, 0x80, 0xffff, 0x12345678,
            -0x12345678, 0x7fffffff, 0x100000000LL, 0x123456789abLL,
            -0x123456789abLL, 0x7fffffffffffffffLL / 1000003,
            -0x7fffffffffffffffLL / 1000003};

int main(void) {
  for (int i = 0; i < COUNT(lv); i++) {
    s64 a = lv[i];
    int ia = (int)a;
    printf("%d: %lld %d %d %u %d %u %d %u %d\n", i, sel64(a, -a, i & 1),
           (short)ia < 0 ? 0 : sh16(ia, i % 16), ush16(ia, i % 16), sc(ia),
           ucmp(ia, 50), lt0(ia), mulc(ia), bigconst(ia), callpick(i & 1, ia));
    printf(" %lld %lld %llu %d %u %d\n",
           a >= 0 && a < 0x4000000000LL ? shlc(a) : 0, mulc64(a), divc64(a),
           divc(ia), udivc(ia), countbits(a));
    for (int j = 0; j < COUNT(lv); j++)
      printf(" %d", br64(a, lv[j]));
    printf("\n vla %d\n", vla(i + 1));
    struct L l;
    setl(&l, a);
    printf(" L %llx %u %lld %lld\n", (u64)l.x, l.y, (s64)l.z, getl(&l));
    gsa[i & 3].a = a % 1000000;
    gsa[i & 3].b[1] = (unsigned char)ia;
    gsa[i & 3].c = (short)(ia >> 3);
    printf(" gs %d\n", gs(i));
  }
  for (int n = 0; n <= 20; n++)
    printf("fact64 %d %llu\n", n, fact64(n));
  s64 arr[5] = {1, -2, 0x100000000LL, 7, -9};
  int ints[8];
  printf("sum64 %lld %d\n", sum64(arr, 5), ptrdiff(&ints[1], &ints[6]));
  float fv[] = {0.0f, -1.5f, 2.0f, 1e11f, 0.0f / 0.0f};
  for (int i = 0; i < COUNT(fv); i++) {
    pf("fsel", fsel(fv[i], fv[(i + 1) % COUNT(fv)]));
    printf("fbranch %d\n", fbranch(fv[i]));
    pd("dmix", dmix(fv[i], i - 2, 0.375));
  }
  printf("dtoll %lld %lld\n", dtoll(-1e15), dtoll(12345.99));
  return 0;
}
