/* Own variadic functions: va_arg of int, long long, double and pointers,
   mixed, forwarded through a va_list and copied with va_copy. */
#include "exec.h"
#include <stdarg.h>

/* The format letters: i int, l long long, d double, s string, c char. */
long long mixed(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  long long h = 0;
  for (const char *p = fmt; *p; p++) {
    switch (*p) {
    case 'i': h = h * 31 + va_arg(ap, int); break;
    case 'l': h = h * 37 + va_arg(ap, long long); break;
    case 'd': h = h * 41 + (long long)(va_arg(ap, double) * 1000.0); break;
    case 's': h = h * 43 + (long long)strlen(va_arg(ap, const char *)); break;
    case 'c': h = h * 47 + (char)va_arg(ap, int); break;
    }
  }
  va_end(ap);
  return h;
}

double vaverage(int n, va_list ap) {
  double s = 0;
  for (int i = 0; i < n; i++)
    s += va_arg(ap, double);
  return n ? s / n : 0;
}

double average(int n, ...) {
  va_list ap;
  va_start(ap, n);
  double r = vaverage(n, ap);
  va_end(ap);
  return r;
}

/* Reads the arguments twice through va_copy. */
long long twice(int n, ...) {
  va_list ap, aq;
  va_start(ap, n);
  va_copy(aq, ap);
  long long s = 0;
  for (int i = 0; i < n; i++)
    s += va_arg(ap, long long);
  for (int i = 0; i < n; i++)
    s = s * 3 - va_arg(aq, long long);
  va_end(aq);
  va_end(ap);
  return s;
}

/* A small formatter that takes the va_list from its caller: %d, %x,
   %s, %c and %L (long long) into BUF. */
int vformat(char *buf, const char *fmt, va_list ap) {
  char *out = buf;
  for (const char *p = fmt; *p; p++) {
    if (*p != '%') {
      *out++ = *p;
      continue;
    }
    char digits[24];
    int n = 0;
    unsigned long long u;
    switch (*++p) {
    case 'c': *out++ = (char)va_arg(ap, int); continue;
    case 's':
      for (const char *s = va_arg(ap, const char *); *s; s++)
        *out++ = *s;
      continue;
    case 'd': {
      int v = va_arg(ap, int);
      if (v < 0)
        *out++ = '-';
      u = v < 0 ? -(unsigned long long)v : (unsigned long long)v;
      break;
    }
    case 'L': {
      long long v = va_arg(ap, long long);
      if (v < 0)
        *out++ = '-';
      u = v < 0 ? -(unsigned long long)v : (unsigned long long)v;
      break;
    }
    case 'x':
      u = va_arg(ap, unsigned);
      do
        digits[n++] = "0123456789abcdef"[u % 16];
      while (u /= 16);
      while (n)
        *out++ = digits[--n];
      continue;
    default: *out++ = *p; continue;
    }
    do
      digits[n++] = (char)('0' + u % 10);
    while (u /= 10);
    while (n)
      *out++ = digits[--n];
  }
  *out = 0;
  return (int)(out - buf);
}

int format(char *buf, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = vformat(buf, fmt, ap);
  va_end(ap);
  return n;
}

struct pair { int a; double b; };
int with_struct(int n, ...) {
  va_list ap;
  va_start(ap, n);
  int s = 0;
  for (int i = 0; i < n; i++) {
    struct pair p = va_arg(ap, struct pair);
    s += p.a + (int)p.b;
  }
  va_end(ap);
  return s;
}

int main(void) {
  printf("%lld\n", mixed(""));
  printf("%lld\n", mixed("i", -5));
  printf("%lld\n", mixed("ilidc", 1, 0x100000000LL, -2, 2.5, 'x'));
  printf("%lld\n", mixed("dldldl", 0.125, -1LL, -3.5, 0x7fffffffLL, 1e6,
                         (long long)-0x80000000LL));
  printf("%lld\n", mixed("sicsl", "hello", 7, 'A', "", 42LL));
  pd("avg0", average(0));
  pd("avg", average(5, 1.0, 2.0, 3.5, -4.25, 1e-3));
  printf("twice %lld %lld\n", twice(1, 5LL), twice(4, 1LL, -2LL, 0x10000000000LL, 7LL));
  char buf[128];
  int n = format(buf, "%d|%x|%s|%c|%L|%%|%d", -42, 0xbeefu, "str", 'q',
                 -1234567890123LL, -0x7fffffff - 1);
  printf("%d %s\n", n, buf);
  n = format(buf, "%L %L %d %L", 0LL, 0x7fffffffffffffffLL, 0,
             -0x7fffffffffffffffLL - 1);
  printf("%d %s\n", n, buf);
  struct pair p1 = {3, 4.5}, p2 = {-10, 100.25};
  printf("struct %d\n", with_struct(2, p1, p2));
  return 0;
}
