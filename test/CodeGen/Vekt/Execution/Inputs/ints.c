#include "exec.h"
typedef signed char s8; typedef unsigned char u8;
typedef short s16; typedef unsigned short u16;
typedef long long s64; typedef unsigned long long u64;

s8 add8(s8 a, s8 b) { return a + b; }
u8 mul8(u8 a, u8 b) { return a * b; }
s16 div16(s16 a, s16 b) { return a / b; }
u16 rem16(u16 a, u16 b) { return a % b; }
int sdiv(int a, int b) { return a / b; }
unsigned udiv(unsigned a, unsigned b) { return a / b; }
int srem(int a, int b) { return a % b; }
unsigned urem(unsigned a, unsigned b) { return a % b; }
int sshr(int a, int n) { return a >> n; }
unsigned ushr(unsigned a, unsigned n) { return a >> n; }
int shl(int a, int n) { return a << n; }
s64 add64(s64 a, s64 b) { return a + b; }
s64 sub64(s64 a, s64 b) { return a - b; }
s64 mul64(s64 a, s64 b) { return a * b; }
s64 div64(s64 a, s64 b) { return a / b; }
u64 udiv64(u64 a, u64 b) { return a / b; }
s64 rem64(s64 a, s64 b) { return a % b; }
u64 urem64(u64 a, u64 b) { return a % b; }
s64 shl64(s64 a, int n) { return a << n; }
s64 sar64(s64 a, int n) { return a >> n; }
u64 shr64(u64 a, int n) { return a >> n; }
int cmp64(s64 a, s64 b) { return a < b; }
int ucmp64(u64 a, u64 b) { return a >= b; }
s64 widen(int a) { return a; }
u64 uwiden(unsigned a) { return a; }
int narrow(s64 a) { return (int)a; }
s64 and64(s64 a, s64 b) { return (a & b) ^ (a | ~b); }
int bitops(int a, int b) { return (a & b) | (a ^ ~b); }
int neg(int a) { return -a; }
s64 neg64(s64 a) { return -a; }
int minmax(int a, int b) { return a < b ? a : b; }
unsigned umax(unsigned a, unsigned b) { return a > b ? a : b; }
int absv(int a) { return a < 0 ? -a : a; }
int popc(unsigned a) { return __builtin_popcount(a); }
int clz(unsigned a) { return __builtin_clz(a); }
int ctz(unsigned a) { return __builtin_ctz(a); }
s64 mulhi(int a, int b) { return (s64)a * b; }
u64 umulhi(unsigned a, unsigned b) { return (u64)a * b; }
unsigned rotl(unsigned a, int n) { return (a << n) | (a >> (32 - n)); }
u16 bswap16(u16 a) { return (a >> 8) | (a << 8); }

/* The values are in writable globals so that clang cannot fold the calls. */
s64 v64[] = {0, 1, -1, 2, -2, 3, 7, -7, 10, 127, -128, 255, 256, 32767,
             -32768, 65535, 0x7fffffff, -0x7fffffff - 1, 0x80000000LL,
             0xffffffffLL, 0x100000000LL, -0x100000000LL, 0x123456789abcdefLL,
             -0x123456789abcdefLL, 0x7fffffffffffffffLL,
             -0x7fffffffffffffffLL - 1};
int shifts[] = {0, 1, 7, 8, 15, 16, 17, 31, 32, 33, 47, 63};

/* Whether a * b fits in 64 bits, without the overflow builtin (whose 64-bit
   signed form is a library call). */
static int mul_fits(s64 a, s64 b) {
  if (a == 0 || b == 0)
    return 1;
  if ((a == -1 && b == -0x7fffffffffffffffLL - 1) ||
      (b == -1 && a == -0x7fffffffffffffffLL - 1))
    return 0;
  s64 r = (s64)((u64)a * (u64)b);
  return r / b == a;
}

int main(void) {
  int n = COUNT(v64);
  for (int i = 0; i < n; i++) {
    s64 a = v64[i];
    int ia = (int)a;
    unsigned ua = (unsigned)a;
    printf("%d: %d %u %d %d %lld %llu %d %d %d %d %u %d\n", i, add8(a, a),
           mul8(a, 3), div16(a, 7), rem16(a, 9), widen(ia), uwiden(ua),
           narrow(a), bitops(ia, 0x5a5a), ia != -0x7fffffff - 1 ? neg(ia) : 0,
           ia != -0x7fffffff - 1 ? absv(ia) : 0, ua ? popc(ua) : 99,
           ua ? clz(ua) + ctz(ua) * 100 : 99);
    printf("  %u %d\n", bswap16(a), a != -0x7fffffffffffffffLL - 1 ? (int)neg64(a) : 0);
    for (int k = 1; k < 32; k += 5)
      printf("  rotl %d %u\n", k, rotl(ua, k));
    for (int j = 0; j < n; j++) {
      s64 b = v64[j];
      int ib = (int)b;
      unsigned ub = (unsigned)b;
      s64 r;
      printf("%d,%d: %d %d %d %lld %lld %lld", i, j, minmax(ia, ib),
             umax(ua, ub), cmp64(a, b) + 2 * ucmp64(a, b), and64(a, b),
             mulhi(ia, ib), (s64)umulhi(ua, ub));
      if (!__builtin_add_overflow(a, b, &r))
        printf(" add %lld", add64(a, b));
      if (!__builtin_sub_overflow(a, b, &r))
        printf(" sub %lld", sub64(a, b));
      if (mul_fits(a, b))
        printf(" mul %lld", mul64(a, b));
      if (b != 0) {
        printf(" udiv %llu urem %llu", udiv64(a, b), urem64(a, b));
        if (!(a == -0x7fffffffffffffffLL - 1 && b == -1))
          printf(" div %lld rem %lld", div64(a, b), rem64(a, b));
      }
      if ((short)b != 0)
        printf(" d16 %d", div16(a, b));
      if ((unsigned short)b != 0)
        printf(" r16 %u", rem16(a, b));
      if (ib != 0) {
        printf(" u %u %u", udiv(ua, ub), urem(ua, ub));
        if (!(ia == -0x7fffffff - 1 && ib == -1))
          printf(" s %d %d", sdiv(ia, ib), srem(ia, ib));
      }
      printf("\n");
    }
    for (int k = 0; k < COUNT(shifts); k++) {
      int s = shifts[k];
      printf("  sh %d: %lld %llu", s, sar64(a, s), shr64(a, s));
      if (a >= 0 && (s64)((u64)a << s) >> s == a)
        printf(" %lld", shl64(a, s));
      if (s < 32) {
        printf(" %d %u", sshr(ia, s), ushr(ua, s));
        if (ia >= 0 && ((int)(ua << s) >> s) == ia)
          printf(" %d", shl(ia, s));
      }
      printf("\n");
    }
  }
  return 0;
}
