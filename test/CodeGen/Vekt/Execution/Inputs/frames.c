/* Frames that need more than registers: arguments on the stack (scalars,
   long longs, doubles and structures after the register arguments),
   variadic calls whose arguments all go to the stack, variable-length
   arrays (in loops, with calls and recursion while they live) and deep
   frames mixing all of them. */
#include "exec.h"
#include <stdarg.h>

struct triple { int a; short b; char c; };

long long many(int a, int b, int c, int d, int e, long long f, int g,
               double h, struct triple t, char i, short j, long long k) {
  return a - 2 * b + 3 * c - 4 * d + 5 * e + f * 7 + g * 11 +
         (long long)(h * 100.0) + t.a * 13 + t.b * 17 + t.c * 19 + i * 23 +
         j * 29 + k;
}

/* A callee with stack arguments that itself passes stack arguments on. */
long long relay(int a, int b, int c, int d, int e, int f, int g, int h) {
  struct triple t = {h, (short)g, (char)f};
  return many(h, g, f, e, d, (long long)c << 33, b, a / 4.0, t, (char)a,
              (short)-b, -1234567890123LL) + a + b + c + d + e + f + g + h;
}

int vsum(int n, ...) {
  va_list ap;
  va_start(ap, n);
  int s = 0;
  for (int i = 0; i < n; i++)
    s = s * 3 + va_arg(ap, int);
  va_end(ap);
  return s;
}

double vmix(int n, ...) {
  va_list ap;
  va_start(ap, n);
  double s = 0;
  for (int i = 0; i < n; i++) {
    if (i & 1)
      s += va_arg(ap, double);
    else
      s -= (double)va_arg(ap, long long);
  }
  va_end(ap);
  return s;
}

/* A VLA live across calls with stack arguments. */
long long vla_calls(int n) {
  long long a[n];
  for (int i = 0; i < n; i++)
    a[i] = relay(i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7);
  long long s = 0;
  for (int i = n - 1; i >= 0; i--)
    s = s * 3 + a[i] + vsum(4, i, n, i * n, -i);
  return s;
}

/* A VLA per iteration, freed at the end of each. */
int vla_loop(int n) {
  int total = 0;
  for (int k = 1; k <= n; k++) {
    char buf[k * 3 + 1];
    for (int i = 0; i < k * 3; i++)
      buf[i] = (char)('a' + (i + k) % 26);
    buf[k * 3] = 0;
    total = total * 7 + (int)strlen(buf) + buf[k];
  }
  return total;
}

/* Recursion with a VLA in every frame. */
int vla_rec(int depth, int width) {
  if (depth == 0)
    return width;
  int v[width];
  for (int i = 0; i < width; i++)
    v[i] = depth * i;
  int r = vla_rec(depth - 1, width + 1);
  for (int i = 0; i < width; i++)
    r += v[i] ^ i;
  return r;
}

/* Two VLAs and an aligned local in one frame, with a variadic call. */
int two_vlas(int n, int m) {
  int a[n];
  double b[m];
  long long aligned __attribute__((aligned(8))) = n * 1000LL + m;
  for (int i = 0; i < n; i++)
    a[i] = i * i;
  for (int i = 0; i < m; i++)
    b[i] = i / 2.0;
  return vsum(3, a[n - 1], (int)(b[m - 1] * 4), (int)aligned) +
         (int)vmix(4, (long long)a[0], b[0], (long long)a[n / 2], b[m / 2]);
}

int main(void) {
  struct triple t = {-5, 300, 7};
  printf("many %lld\n", many(1, 2, 3, 4, 5, 6LL << 40, 7, 8.25, t, 9, -10,
                             11));
  printf("relay %lld\n", relay(3, -1, 4, -1, 5, -9, 2, -6));
  printf("vsum %d %d\n", vsum(0), vsum(9, 1, 2, 3, 4, 5, 6, 7, 8, 9));
  pd("vmix", vmix(6, 1LL << 50, 0.5, -3LL, 1e10, 42LL, -0.125));
  for (int n = 1; n <= 5; n += 2)
    printf("vla_calls %d %lld\n", n, vla_calls(n));
  printf("vla_loop %d\n", vla_loop(9));
  printf("vla_rec %d\n", vla_rec(6, 2));
  printf("two_vlas %d %d\n", two_vlas(3, 5), two_vlas(17, 1));
  return 0;
}
