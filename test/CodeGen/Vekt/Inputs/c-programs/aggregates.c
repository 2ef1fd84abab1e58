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
