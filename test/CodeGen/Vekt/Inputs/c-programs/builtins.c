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
