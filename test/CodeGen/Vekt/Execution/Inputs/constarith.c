/* Multiplication, division and remainder by constants in every width up to
   32 bits, on the values around zero, the extremes and the divisors'
   multiples. */
#include "exec.h"
#include <stdint.h>

#define BY(T, N, C)                                                            \
  __attribute__((noinline)) void by_##N##_##C(T x) {                           \
    printf(#N " %d: %lld %lld %lld\n", C, (long long)(T)(1u * x * (T)C),       \
           (long long)(T)(x / (T)C), (long long)(T)(x % (T)C));                \
  }
#define NEG(T, N, C, NAME)                                                     \
  __attribute__((noinline)) void by_##N##_##NAME(T x) {                        \
    printf(#N " -" #C ": %lld %lld %lld\n", (long long)(T)(1u * x * (T)-C),    \
           (long long)(T)(x / (T)-C), (long long)(T)(x % (T)-C));              \
  }
#define DIVISORS(T, N)                                                         \
  BY(T, N, 3) BY(T, N, 6) BY(T, N, 7) BY(T, N, 9) BY(T, N, 10) BY(T, N, 14)    \
  BY(T, N, 25) BY(T, N, 100) BY(T, N, 8) BY(T, N, 11) BY(T, N, 127)            \
  NEG(T, N, 7, m7) NEG(T, N, 8, m8) NEG(T, N, 1, m1)
DIVISORS(int8_t, s8)
DIVISORS(uint8_t, u8)
DIVISORS(int16_t, s16)
DIVISORS(uint16_t, u16)
DIVISORS(int32_t, s32)
DIVISORS(uint32_t, u32)

#define CALLS(N, x)                                                            \
  by_##N##_3(x); by_##N##_6(x); by_##N##_7(x); by_##N##_9(x); by_##N##_10(x);  \
  by_##N##_14(x); by_##N##_25(x); by_##N##_100(x); by_##N##_8(x);              \
  by_##N##_11(x); by_##N##_127(x); by_##N##_m7(x); by_##N##_m8(x);             \
  by_##N##_m1(x);

int main(void) {
  static const long long values[] = {0, 1, -1, 6, 7, -7, 8, -9, 99, 100,
                                     -100, 127, -128, 255, 32767, -32768,
                                     65535, 2147483647, -2147483647 - 1,
                                     4294967295LL, 700, -2100, 1000000007};
  for (int i = 0; i < COUNT(values); ++i) {
    long long v = values[i];
    if ((int8_t)v != -128) {
      CALLS(s8, (int8_t)v)
    }
    CALLS(u8, (uint8_t)v)
    if ((int16_t)v != -32768) {
      CALLS(s16, (int16_t)v)
    }
    CALLS(u16, (uint16_t)v)
    if ((int32_t)v != INT32_MIN) {
      CALLS(s32, (int32_t)v)
    }
    CALLS(u32, (uint32_t)v)
  }
  return 0;
}
