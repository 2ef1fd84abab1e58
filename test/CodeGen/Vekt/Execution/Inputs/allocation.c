/* More values than registers across calls in loops, 64-bit and double
   arithmetic, variadic arguments and recursion: the allocator spills. */
#include "exec.h"
#include <stdarg.h>

static int g(int x) { return x * 3 + 1; }

static long long mix64(long long a, long long b, int n) {
  long long s = 0;
  for (int i = 0; i < n; i++) {
    s += a * (i + 1) - b;
    a ^= s >> 3;
    b += a << 1;
  }
  return s ^ a ^ b;
}

static int sum(int n, ...) {
  va_list ap;
  va_start(ap, n);
  int s = 0;
  for (int i = 0; i < n; i++)
    s += va_arg(ap, int) * (i + 1);
  va_end(ap);
  return s;
}

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static double dpoly(double x, int n) {
  double a = 1.0, b = 0.5, c = 0.25, d = 0.125, e = 2.0, f = 3.0;
  for (int i = 0; i < n; i++) {
    a = a * x + b; b = b * x - c; c = c * x + d;
    d = d * x - e; e = e * 0.5 + f; f = f * 0.25 + a;
  }
  return a + b + c + d + e + f;
}

volatile int seed = 1;
int main(void) {
  int s = seed;
  int v0 = s, v1 = s * 2, v2 = s + 3, v3 = s ^ 4, v4 = s * 5, v5 = s + 6, v6 = s * 7, v7 = s - 8;
  int v8 = s * 9, v9 = s + 10, v10 = s * 11, v11 = s ^ 12, v12 = s + 13, v13 = s * 14, v14 = s - 15;
  int v15 = s * 16, v16 = s + 17, v17 = s * 18;
  for (int i = 0; i < 20 + s; i++) {
    v0 += g(v1 + i); v1 ^= g(v2); v2 += v3 * v4; v3 -= g(v5);
    v4 += v6 ^ v7; v5 += g(v8) - v9; v6 ^= v10 + v11; v7 += g(v12);
    v8 -= v13 * 3; v9 += g(v14 + v15); v10 ^= v16; v11 += g(v17);
    v12 += v0 + v1; v13 ^= v2 - v3; v14 += g(v4 + v5); v15 -= v6 + v7;
    v16 += v8 ^ v9; v17 += g(v10 - v11);
  }
  printf("%d %d %d %d %d %d %d %d %d\n", v0, v1, v2, v3, v4, v5, v6, v7, v8);
  printf("%d %d %d %d %d %d %d %d %d\n", v9, v10, v11, v12, v13, v14, v15,
         v16, v17);
  printf("%lld\n", mix64(0x123456789LL * s, 987654321LL, 16 + s));
  printf("%d\n", sum(9, v0, v1, v2, v3, v4, v5, v6, v7, v8));
  printf("%d\n", fib(12 + s));
  pd("dpoly", dpoly(0.75, 9 + s));
  return 0;
}
