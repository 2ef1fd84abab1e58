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
