/* Sums of products of 8- and 16-bit values in loops, of several lengths,
   with the extremes of each width, a non-zero start and an early exit. */
#include "exec.h"
#include <stdint.h>

#define N 37
int16_t a[N], b[N], c[N], d[N];
int8_t e[N], f[N];
uint8_t g[N];

__attribute__((noinline)) int dot16(int n) {
  int s = 0;
  for (int i = 0; i < n; ++i)
    s += a[i] * b[i];
  return s;
}

__attribute__((noinline)) int dot16x2(int n) {
  int s = 0;
  for (int i = 0; i < n; ++i)
    s += a[i] * b[i] + c[i] * d[i];
  return s;
}

__attribute__((noinline)) int dot8(int n, int start) {
  int s = start;
  for (int i = 0; i < n; ++i)
    s += e[i] * f[i];
  return s;
}

__attribute__((noinline)) int dotu8(int n) {
  int s = 0;
  for (int i = 0; i < n; ++i)
    s += g[i] * e[i];
  return s;
}

__attribute__((noinline)) int dot_until(int n, int limit) {
  int s = 0;
  for (int i = 0; i < n; ++i) {
    if (s > limit)
      return -s;
    s += a[i] * c[i];
  }
  return s;
}

int main(void) {
  for (int i = 0; i < N; ++i) {
    a[i] = (int16_t)(i * 1777 - 32768);
    b[i] = (int16_t)(32767 - i * 913);
    c[i] = (int16_t)(i & 1 ? -32768 : 32767);
    d[i] = (int16_t)(i * 37 - 600);
    e[i] = (int8_t)(i * 7 - 128);
    f[i] = (int8_t)(127 - i * 5);
    g[i] = (uint8_t)(255 - i * 3);
  }
  for (int n = 0; n <= N; n += 6) {
    printf("dot16 %d %d\n", n, dot16(n));
    printf("dot16x2 %d %d\n", n, dot16x2(n));
    printf("dot8 %d %d %d\n", n, dot8(n, 0), dot8(n, -1000));
    printf("dotu8 %d %d\n", n, dotu8(n));
    printf("until %d %d %d\n", n, dot_until(n, 1 << 30), dot_until(n, 0));
  }
  return 0;
}
