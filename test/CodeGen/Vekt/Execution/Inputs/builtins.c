#include "exec.h"
typedef unsigned u32; typedef unsigned long long u64; typedef unsigned short u16;
int clz(u32 a) { return __builtin_clz(a); }
int ctz(u32 a) { return __builtin_ctz(a); }
int pop(u32 a) { return __builtin_popcount(a); }
int clzll(u64 a) { return __builtin_clzll(a); }
int ctzll(u64 a) { return __builtin_ctzll(a); }
int popll(u64 a) { return __builtin_popcountll(a); }
int parity(u32 a) { return __builtin_parity(a); }
int parityll(u64 a) { return __builtin_parityll(a); }
int ffs(int a) { return __builtin_ffs(a); }
int clrsb(int a) { return __builtin_clrsb(a); }
u32 bswap(u32 a) { return __builtin_bswap32(a); }
u16 bswap16(u16 a) { return __builtin_bswap16(a); }
u64 bswap64(u64 a) { return __builtin_bswap64(a); }
u32 bitrev(u32 a) { return __builtin_bitreverse32(a); }
u16 bitrev16(u16 a) { return __builtin_bitreverse16(a); }
int expect(int a) { if (__builtin_expect(a > 10, 0)) return 1; return 2; }
int unreach(int a) { if (a == 3) return 4; if (a == 5) return 9; __builtin_unreachable(); }
void trap(int a) { if (a) __builtin_trap(); }
void dbgtrap(int a) { if (a) __builtin_debugtrap(); }
void mcpy(void *d, const void *s, unsigned n) { __builtin_memcpy(d, s, n); }
void mcpyc(char *d, const char *s) { __builtin_memcpy(d, s, 7); __builtin_memcpy(d + 8, s, 64); __builtin_memcpy(d + 100, s, 1000); }
void mset(void *d, int c, unsigned n) { __builtin_memset(d, c, n); }
void msetc(char *d, int c) { __builtin_memset(d, 0, 13); __builtin_memset(d + 20, c, 5); __builtin_memset(d + 40, 0xab, 300); }
void mmove(void *d, const void *s, unsigned n) { __builtin_memmove(d, s, n); }
void mmovec(char *d) { __builtin_memmove(d + 1, d, 15); }
unsigned slen(const char *s) { return __builtin_strlen(s); }
unsigned slenc(void) { return __builtin_strlen("hello"); }
int mcmp(const void *a, const void *b, unsigned n) { return __builtin_memcmp(a, b, n); }
int mcmpc(const void *a, const void *b) { return __builtin_memcmp(a, b, 4) == 0; }
int scmp(const char *a, const char *b) { return __builtin_strcmp(a, b); }
char *scpy(char *a, const char *b) { return __builtin_strcpy(a, b); }
int abs_(int a) { return __builtin_abs(a); }
long long llabs_(long long a) { return __builtin_llabs(a); }
int addo(int a, int b, int *r) { return __builtin_add_overflow(a, b, r); }
int mulo(int a, int b, int *r) { return __builtin_mul_overflow(a, b, r); }
int umulo(unsigned a, unsigned b, unsigned *r) { return __builtin_mul_overflow(a, b, r); }
int subo64(long long a, long long b, long long *r) { return __builtin_sub_overflow(a, b, r); }
int umulo64(u64 a, u64 b, u64 *r) { return __builtin_mul_overflow(a, b, r); }
void *frame(void) { return __builtin_frame_address(0); }
void *ret(void) { return __builtin_return_address(0); }
int constp(int a) { return __builtin_constant_p(a); }
void prefetch(int *p) { __builtin_prefetch(p); }
void *aa(void *p) { return __builtin_assume_aligned(p, 16); }

u64 v[] = {0, 1, 2, 3, 0x80, 0xff, 0x8000, 0xffff, 0x12345678, 0x7fffffff,
           0x80000000, 0xffffffff, 0x100000000ULL, 0x8000000000000000ULL,
           0x0123456789abcdefULL, 0xffffffffffffffffULL, 0xf0f0f0f00f0f0f0fULL};
char text[] = "The quick brown fox jumps over the lazy dog";

int main(void) {
  for (int i = 0; i < COUNT(v); i++) {
    u64 a = v[i];
    u32 w = (u32)a;
    int sw = (int)w;
    printf("%d: %d %d %d %d %d %d %x %x %llx %x %x %d %d\n", i,
           w ? clz(w) : -1, w ? ctz(w) : -1, pop(w), a ? clzll(a) : -1,
           a ? ctzll(a) : -1, popll(a), bswap(w), bswap16(w), bswap64(a),
           bitrev(w), bitrev16(w), parity(w) + 2 * parityll(a), ffs(sw));
    printf(" %d %d %d %lld %d\n", clrsb(sw), expect(sw), constp(sw),
           a != 0x8000000000000000ULL ? llabs_(a) : 0,
           sw != (int)0x80000000 ? abs_(sw) : 0);
    for (int j = 0; j < COUNT(v); j += 2) {
      u64 b = v[j];
      int r;
      unsigned ur;
      long long lr;
      u64 ulr;
      int o1 = addo(sw, (int)b, &r);
      printf(" %d,%d: %d %d", i, j, o1, r);
      o1 = mulo(sw, (int)b, &r);
      printf(" %d %d", o1, r);
      o1 = umulo(w, (u32)b, &ur);
      printf(" %d %u", o1, ur);
      o1 = subo64(a, b, &lr);
      printf(" %d %lld", o1, lr);
      o1 = umulo64(a, b, &ulr);
      printf(" %d %llu\n", o1, ulr);
    }
  }
  printf("unreach %d %d\n", unreach(3), unreach(5));
  trap(0);
  dbgtrap(0);
  printf("frame %d ret %d\n", frame() != 0, ret() != 0);
  char buf[1200], buf2[1200];
  for (int i = 0; i < 1200; i++)
    buf[i] = (char)(i * 7 + 3);
  memset(buf2, 0, sizeof buf2);
  mcpyc(buf2, buf);
  mset(buf2 + 1150, 'x', 20);
  unsigned h = 0;
  for (int i = 0; i < 1200; i++)
    h = h * 31 + (unsigned char)buf2[i];
  printf("mcpyc %u\n", h);
  msetc(buf2, 'q');
  mmovec(buf2 + 500);
  mmove(buf2 + 600, buf2 + 590, 33);
  mmove(buf2 + 700, buf2 + 710, 33);
  mcpy(buf2 + 800, text, sizeof text);
  for (int i = 0; i < 1200; i++)
    h = h * 31 + (unsigned char)buf2[i];
  printf("mem %u\n", h);
  printf("slen %u %u %u\n", slen(text), slenc(), slen(buf2 + 800));
  int c1 = mcmp(text, buf2 + 800, sizeof text);
  int c2 = mcmp(text, text + 1, 5);
  int c3 = mcmp(text + 1, text, 5);
  printf("mcmp %d %d %d %d %d\n", c1, c2 < 0, c3 > 0, mcmpc(text, "The "),
         mcmpc(text, "the "));
  int s1 = scmp(text, "The"), s2 = scmp("abc", "abd"), s3 = scmp("", "");
  printf("scmp %d %d %d\n", s1 > 0, s2 < 0, s3);
  char dst[64];
  printf("scpy %d %s\n", scpy(dst, text + 4) == dst, dst);
  int x[4] __attribute__((aligned(16))) = {1, 2, 3, 4};
  prefetch(x);
  printf("aa %d\n", aa(x) == (void *)x);
  return 0;
}
