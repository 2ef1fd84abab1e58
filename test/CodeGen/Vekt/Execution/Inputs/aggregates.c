#include "exec.h"
struct bf { signed a : 3; unsigned b : 5; int c : 7; unsigned d : 1; unsigned e : 16; };
struct __attribute__((packed)) pbf { unsigned char x; unsigned y : 13; int z : 19; long long w : 40; };
struct vbf { volatile unsigned a : 4; volatile int b : 12; };
int getbf(struct bf *p) { return p->a + p->b + p->c + p->d + p->e; }
void setbf(struct bf *p, int v) { p->a = v; p->b = v; p->c = v; p->d = v; p->e = v; p->c += 3; }
long long getpbf(struct pbf *p) { return p->x + p->y + p->z + p->w; }
void setpbf(struct pbf *p, long long v) { p->y = v; p->z = v; p->w = v; }
int getvbf(struct vbf *p) { p->a = 3; return p->a + p->b; }
struct small { short a; char b; };
struct mid { int a, b; };
struct big { int a[20]; long long c; char d; };
struct small mksmall(int a) { struct small s = { a, a + 1 }; return s; }
struct mid mkmid(int a) { struct mid m = { a, -a }; return m; }
struct big mkbig(int a) { struct big b = { { a } }; b.c = a; b.d = a; b.a[19] = a; return b; }
int usesmall(struct small s, struct mid m, struct big b) { return s.a + s.b + m.a + m.b + b.a[3] + b.d; }
int callall(int a) { struct small s = mksmall(a); struct mid m = mkmid(a); struct big b = mkbig(a); return usesmall(s, m, b); }
void copybig(struct big *d, const struct big *s) { *d = *s; }
void copysmall(struct small *d, struct small *s) { *d = *s; }
union u { int i; float f; unsigned char c[4]; short s[2]; long long l; };
int unionpun(union u x) { return x.c[1] + x.s[1] + x.i; }
union u mkunion(float f) { union u r; r.l = 0; r.f = f; return r; }
struct pt { int x, y; char tag; };
struct pt pts[10];
int sumpts(int n) { int s = 0; for (int i = 0; i < n; i++) s += pts[i].x * pts[i].y + pts[i].tag; return s; }
void setpt(int i, int x) { pts[i].x = x; pts[i].tag = (char)x; }
int ptrdiff(struct pt *a, struct pt *b) { return b - a; }
int ptrcmp(int *a, int *b) { return (a < b) + (a == b) * 2 + (a >= b) * 4; }
int *ptrarith(int *p, int i, int j) { return p + i - j + 3; }
unsigned long ptoi(void *p) { return (unsigned long)p; }
int (*fntab[3])(int);
int id(int x) { return x; }
int dbl(int x) { return x * 2; }
static int sq(int x) { return x * x; }
int (*const cfntab[3])(int) = { id, dbl, sq };
int calltab(int i, int v) { return cfntab[i % 3](v) + (fntab[i & 1] ? fntab[i & 1](v) : 0); }
typedef int (*binop)(int, int);
int apply(binop f, int a, int b) { return f(a, b); }
struct ops { binop f; int k; } opsv[2];
int applyops(int i, int a) { return opsv[i].f(a, opsv[i].k); }
struct nest { struct pt p; struct mid m[2]; union u uu; };
struct nest mknest(struct nest n) { n.p.x++; n.m[1].b = n.uu.i; return n; }
struct __attribute__((packed)) pk { char a; int b; short c; long long d; };
int getpk(struct pk *p) { return p->b + p->c + (int)p->d; }
void setpk(struct pk *p, int v) { p->b = v; p->c = v; p->d = v; }
struct flex { int n; int d[]; };
int sumflex(struct flex *f) { int s = 0; for (int i = 0; i < f->n; i++) s += f->d[i]; return s; }

int iv[] = {0, 1, -1, 3, 4, 15, 16, -16, 100, -100, 0x7fff, 0x12345, -0x12345};
static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }

int main(void) {
  struct bf b;
  struct pbf pb;
  struct vbf vb;
  struct pk k;
  memset(&b, 0, sizeof b);
  memset(&pb, 0, sizeof pb);
  memset(&vb, 0, sizeof vb);
  for (int i = 0; i < COUNT(iv); i++) {
    int x = iv[i];
    setbf(&b, x);
    printf("%d: bf %d %u %d %u %u %d\n", i, b.a, b.b, b.c, b.d, b.e, getbf(&b));
    setpbf(&pb, (long long)x * 0x10001);
    printf(" pbf %u %u %d %lld %lld\n", pb.x, pb.y, pb.z, (long long)pb.w,
           getpbf(&pb));
    vb.b = x;
    printf(" vbf %d\n", getvbf(&vb));
    struct small s = mksmall(x);
    struct mid m = mkmid(x);
    printf(" small %d %d mid %d %d callall %d\n", s.a, s.b, m.a, m.b,
           callall(x));
    struct big g = mkbig(x), g2;
    copybig(&g2, &g);
    printf(" big %d %d %lld %d %d\n", g2.a[0], g2.a[19], g2.c, g2.d,
           usesmall(s, m, g2));
    struct small s2;
    copysmall(&s2, &s);
    printf(" copysmall %d %d\n", s2.a, s2.b);
    union u uu = mkunion((float)x * 0.75f);
    printf(" union %d %d\n", unionpun(uu), uu.i);
    setpk(&k, x);
    printf(" pk %d\n", getpk(&k));
  }
  for (int i = 0; i < 10; i++)
    setpt(i, i * 3 - 7);
  for (int i = 0; i < 10; i++)
    pts[i].y = 5 - i;
  printf("sumpts %d %d\n", sumpts(10), sumpts(3));
  printf("ptrdiff %d %d\n", ptrdiff(&pts[1], &pts[8]), ptrdiff(&pts[5], &pts[2]));
  int arr[8];
  printf("ptrcmp %d %d %d\n", ptrcmp(&arr[1], &arr[2]), ptrcmp(&arr[2], &arr[2]),
         ptrcmp(&arr[3], &arr[2]));
  printf("ptrarith %d\n", (int)(ptrarith(arr, 4, 5) - arr));
  printf("ptoi %d\n", ptoi(arr) == (unsigned long)arr);
  for (int i = 0; i < 6; i++)
    printf("calltab %d %d\n", i, calltab(i, i + 3));
  fntab[0] = dbl;
  fntab[1] = id;
  for (int i = 0; i < 6; i++)
    printf("calltab %d %d\n", i, calltab(i, -i - 3));
  printf("apply %d %d\n", apply(add, 3, 4), apply(sub, 3, 4));
  opsv[0].f = add;
  opsv[0].k = 10;
  opsv[1].f = sub;
  opsv[1].k = 100;
  printf("applyops %d %d\n", applyops(0, 5), applyops(1, 5));
  struct nest n;
  memset(&n, 0, sizeof n);
  n.p.x = 41;
  n.p.tag = 'z';
  n.m[0].a = 7;
  n.uu.i = -99;
  struct nest r = mknest(n);
  printf("nest %d %d %d %d %d\n", r.p.x, r.p.tag, r.m[0].a, r.m[1].b, r.uu.i);
  struct flex *f = (struct flex *)arr;
  f->n = 5;
  for (int i = 0; i < 5; i++)
    f->d[i] = i * i;
  printf("flex %d\n", sumflex(f));
  return 0;
}
