/* Structures of 1 to 20 bytes passed by value, returned, and called
   through function pointers, mixed with scalar parameters so that the
   pieces, the moved parameters and the register budget all come into
   play. */
#include "exec.h"

#define S(n) struct s##n { unsigned char b[n]; };
S(1) S(2) S(3) S(4) S(5) S(6) S(7) S(8) S(9) S(10) S(11) S(12) S(13) S(14)
S(15) S(16) S(17) S(18) S(19) S(20)

#define F(n)                                                                   \
  struct s##n mk##n(int seed) {                                                \
    struct s##n r;                                                             \
    for (int i = 0; i < n; i++)                                                \
      r.b[i] = (unsigned char)(seed * 7 + i * 13);                             \
    return r;                                                                  \
  }                                                                            \
  unsigned sum##n(int k, struct s##n s, int m) {                               \
    unsigned t = k * 3u + m;                                                   \
    for (int i = 0; i < n; i++)                                                \
      t = t * 31u + s.b[i];                                                    \
    return t;                                                                  \
  }                                                                            \
  struct s##n flip##n(struct s##n s) {                                         \
    for (int i = 0; i < n / 2; i++) {                                          \
      unsigned char c = s.b[i];                                                \
      s.b[i] = s.b[n - 1 - i];                                                 \
      s.b[n - 1 - i] = c;                                                      \
    }                                                                          \
    return s;                                                                  \
  }                                                                            \
  unsigned (*volatile psum##n)(int, struct s##n, int) = sum##n;                \
  struct s##n (*volatile pflip##n)(struct s##n) = flip##n;                     \
  static void run##n(void) {                                                   \
    struct s##n a = mk##n(n);                                                  \
    struct s##n b = pflip##n(a);                                               \
    struct s##n c = flip##n(b);                                                \
    printf("%d %u %u %u\n", n, sum##n(1, a, 2), psum##n(3, b, 4),             \
           sum##n(5, c, psum##n(6, c, 7)));                                    \
  }
F(1) F(2) F(3) F(4) F(5) F(6) F(7) F(8) F(9) F(10) F(11) F(12) F(13) F(14)
F(15) F(16) F(17) F(18) F(19) F(20)

struct pair { int a, b; };
struct dbl { double x; int n; };
struct mixed { short s; char c; int i; };

struct pair mkpair(int a, int b) { struct pair p = { a, b }; return p; }
struct dbl mkdbl(double x, int n) { struct dbl d = { x, n }; return d; }
double usedbl(struct dbl d, struct pair p) { return d.x * d.n + p.a - p.b; }
int usemany(struct pair p, struct pair q, struct pair r, int z) {
  return p.a * q.b - r.a + r.b * z + p.b - q.a;
}
struct mixed mkmixed(int v) { struct mixed m = { (short)v, (char)(v + 1), v * 3 }; return m; }
int usemixed(struct mixed m, char k) { return m.s + m.c + m.i + k; }
struct pair (*volatile pmkpair)(int, int) = mkpair;
int (*volatile pusemany)(struct pair, struct pair, struct pair, int) = usemany;

int main(void) {
  run1(); run2(); run3(); run4(); run5(); run6(); run7(); run8(); run9();
  run10(); run11(); run12(); run13(); run14(); run15(); run16(); run17();
  run18(); run19(); run20();
  struct pair p = pmkpair(3, -4), q = mkpair(7, 8);
  struct dbl d = mkdbl(2.5, 3);
  pd("usedbl", usedbl(d, p));
  printf("%d %d\n", usemany(p, q, pmkpair(1, 2), 9), pusemany(q, p, q, -2));
  struct mixed m = mkmixed(100);
  printf("%d\n", usemixed(m, 5));
  return 0;
}
