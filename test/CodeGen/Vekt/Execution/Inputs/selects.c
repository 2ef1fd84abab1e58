/* Branches choosing a maximum, minimum or absolute value: two-level clamps
   of each width and signedness, arms that store the chosen value or return
   it, a negation stored back, and a choice that is no maximum with a load
   in its arm behind a null test. */
#include "exec.h"
#include <stdint.h>

#define CLAMP(T, N, LO, HI)                                                    \
  __attribute__((noinline)) T clamp_##N(T x) {                                 \
    T r;                                                                       \
    if (x > HI)                                                                \
      r = HI;                                                                  \
    else if (x < LO)                                                           \
      r = LO;                                                                  \
    else                                                                       \
      r = x;                                                                   \
    return r;                                                                  \
  }
CLAMP(int32_t, s32, -1000, 1000)
CLAMP(uint32_t, u32, 10u, 100000u)
CLAMP(int16_t, s16, -300, 300)
CLAMP(uint16_t, u16, 40, 40000)
CLAMP(int8_t, s8, -5, 5)
CLAMP(uint8_t, u8, 7, 7)

/* The clamp of an int kept in a char. */
__attribute__((noinline)) int8_t clamp_narrow(int x) {
  int8_t r;
  if (x > 100)
    r = 100;
  else if (x < -100)
    r = -100;
  else
    r = (int8_t)x;
  return r;
}

__attribute__((noinline)) void keep_max(int32_t x, int32_t *p) {
  if (x > *p)
    *p = x;
}
__attribute__((noinline)) void keep_min16(int16_t x, int16_t *p) {
  int16_t v = *p;
  if (v > x)
    *p = x;
}
__attribute__((noinline)) void store_min(int a, int b, int *p) {
  if (a < b)
    *p = a;
  else
    *p = b;
}
__attribute__((noinline)) int return_max(int a, int b) {
  if (a > b)
    return a;
  return b;
}
__attribute__((noinline)) int return_abs(int v) {
  if (v < 0)
    return -v;
  return v;
}
__attribute__((noinline)) void store_abs(int *p) {
  if (*p < 0)
    *p = -*p;
}
__attribute__((noinline)) int guarded_load(int n, const int *p) {
  return n > 0 ? *p : 100;
}

static const int32_t vals[] = {0,    1,      -1,     4,      5,       6,
                               7,    99,     100,    101,    127,     128,
                               -128, -129,   255,    256,    299,     300,
                               301,  -300,   -301,   999,    1000,    1001,
                               -1000, -1001, 39999,  40000,  40001,   65535,
                               100000, 100001, 0x7fffffff, -0x7fffffff};

int main(void) {
  for (int i = 0; i < COUNT(vals); i++) {
    int32_t x = vals[i];
    printf("%d: %d %u %d %u %d %u %d", (int)x, (int)clamp_s32(x),
           (unsigned)clamp_u32((uint32_t)x), (int)clamp_s16((int16_t)x),
           (unsigned)clamp_u16((uint16_t)x), (int)clamp_s8((int8_t)x),
           (unsigned)clamp_u8((uint8_t)x), (int)clamp_narrow(x));
    printf(" %d %d", return_abs(x), guarded_load(x, x > 0 ? &vals[0] : 0));
    for (int j = 0; j < COUNT(vals); j += 5) {
      int32_t y = vals[j], m = y, s = 0;
      int16_t h = (int16_t)y;
      keep_max(x, &m);
      keep_min16((int16_t)x, &h);
      store_min(x, y, &s);
      printf(" %d %d %d %d", (int)m, (int)h, (int)s, return_max(x, y));
    }
    int a = x;
    store_abs(&a);
    printf(" %d\n", a);
  }
  return 0;
}
