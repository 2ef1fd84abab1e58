/* Every integer width, signed and unsigned: arithmetic, division,
   comparisons, shifts, rotates and conversions between the widths. */
#include "exec.h"
#include <stdint.h>

#define OPS(T, N)                                                              \
  T add_##N(T a, T b) { return (T)(a + b); }                                   \
  T sub_##N(T a, T b) { return (T)(a - b); }                                   \
  T mul_##N(T a, T b) { return (T)(1u * a * b); }                                   \
  T div_##N(T a, T b) { return (T)(a / b); }                                   \
  T rem_##N(T a, T b) { return (T)(a % b); }                                   \
  T and_##N(T a, T b) { return (T)((a & b) | (a ^ b)); }                       \
  T shr_##N(T a, int n) { return (T)(a >> n); }                                \
  int lt_##N(T a, T b) { return a < b; }                                       \
  int le_##N(T a, T b) { return a <= b; }                                      \
  int eq_##N(T a, T b) { return a == b; }                                      \
  T max_##N(T a, T b) { return a > b ? a : b; }                                \
  T inc_##N(T *p) { return (*p)++; }                                           \
  T load_##N(const T *p, int i) { return p[i] + p[i + 1]; }
OPS(int8_t, s8)
OPS(uint8_t, u8)
OPS(int16_t, s16)
OPS(uint16_t, u16)
OPS(int32_t, s32)
OPS(uint32_t, u32)
OPS(int64_t, s64)
OPS(uint64_t, u64)

uint8_t rotl8(uint8_t a, int n) { return (uint8_t)((a << n) | (a >> (8 - n))); }
uint16_t rotr16(uint16_t a, int n) { return (uint16_t)((a >> n) | (a << (16 - n))); }
uint32_t rotr32(uint32_t a, int n) { return (a >> n) | (a << (32 - n)); }
uint64_t rotl64(uint64_t a, int n) { return (a << n) | (a >> (64 - n)); }
uint64_t rotr64(uint64_t a, int n) { return __builtin_rotateright64(a, n); }
uint32_t rotl32b(uint32_t a, int n) { return __builtin_rotateleft32(a, n); }
uint64_t shl_u64(uint64_t a, int n) { return a << n; }
uint32_t shl_u32(uint32_t a, int n) { return a << n; }
uint16_t shl_u16(uint16_t a, int n) { return (uint16_t)((unsigned)a << n); }

int64_t sext8(int8_t a) { return a; }
int64_t sext16(int16_t a) { return a; }
uint64_t zext8(uint8_t a) { return a; }
uint64_t zext16(uint16_t a) { return a; }
int8_t trunc8(int64_t a) { return (int8_t)a; }
uint16_t trunc16(uint64_t a) { return (uint16_t)a; }
int64_t mix(int8_t a, uint8_t b, int16_t c, uint16_t d, int64_t e) {
  return (int64_t)(a * b) + c * d + (e >> 40);
}

int64_t vals[] = {0, 1, -1, 2, 3, -3, 5, 0x7f, 0x80, -0x80, 0xff, 0x100,
                  0x7fff, 0x8000, -0x8000, 0xffff, 0x12345678, 0x7fffffff,
                  -0x7fffffff - 1, 0xffffffffLL, 0x8000000000000000ULL,
                  0x7fffffffffffffffLL, 0xfedcba9876543210ULL};

#define SAFE_DIV(T, a, b)                                                      \
  ((b) != 0 && !((T)-1 < 0 && (b) == (T)-1 &&                                  \
                 (a) == (T)((uint64_t)1 << (sizeof(T) * 8 - 1))))

/* Signed types of 32 and 64 bits overflow in C: their add, sub and mul are
   only run on operands that do not. */
#define SMALL(T, x) ((T)-1 > 0 || sizeof(T) < 4 || ((x) > -0x40000 && (x) < 0x40000))

#define TEST(T, N, F)                                                          \
  for (int i = 0; i < COUNT(vals); i++) {                                      \
    T a = (T)vals[i], arr[3] = {a, (T)(a ^ 5), 0};                             \
    T c = a;                                                                   \
    printf(#N " %d: " F, i, a);                                                \
    if (SMALL(T, a)) {                                                         \
      inc_##N(&c);                                                             \
      printf(" " F " " F, c, load_##N(arr, 0));                                \
    }                                                                          \
    for (int k = 0; k < (int)sizeof(T) * 8; k += 3)                            \
      printf(" " F, shr_##N(a, k));                                            \
    printf("\n");                                                              \
    for (int j = 0; j < COUNT(vals); j++) {                                    \
      T b = (T)vals[j];                                                        \
      printf(" %d %d %d " F " " F, lt_##N(a, b), le_##N(a, b), eq_##N(a, b),   \
             max_##N(a, b), and_##N(a, b));                                    \
      if (SMALL(T, a) && SMALL(T, b))                                          \
        printf(" " F " " F " " F, add_##N(a, b), sub_##N(a, b), mul_##N(a, b)); \
      if (SAFE_DIV(T, a, b))                                                   \
        printf(" " F " " F, div_##N(a, b), rem_##N(a, b));                     \
      printf("\n");                                                            \
    }                                                                          \
  }

int main(void) {
  TEST(int8_t, s8, "%d")
  TEST(uint8_t, u8, "%u")
  TEST(int16_t, s16, "%d")
  TEST(uint16_t, u16, "%u")
  TEST(int32_t, s32, "%d")
  TEST(uint32_t, u32, "%u")
  TEST(int64_t, s64, "%lld")
  TEST(uint64_t, u64, "%llu")
  for (int i = 0; i < COUNT(vals); i++) {
    uint64_t a = (uint64_t)vals[i];
    printf("rot %d:", i);
    for (int n = 1; n < 8; n += 2)
      printf(" %u %u", rotl8(a, n), rotr16(a, n * 2));
    for (int n = 1; n < 32; n += 6)
      printf(" %u %u %u", rotr32(a, n), rotl32b(a, n), shl_u32(a, n));
    for (int n = 1; n < 64; n += 9)
      printf(" %llx %llx %llx", rotl64(a, n), rotr64(a, n), shl_u64(a, n));
    printf(" %u %lld %lld %llu %llu %d %u %lld\n", shl_u16(a, i % 16),
           sext8(a), sext16(a), zext8(a), zext16(a), trunc8(a), trunc16(a),
           mix(a, a, a, a, vals[(i + 1) % COUNT(vals)]));
  }
  return 0;
}
