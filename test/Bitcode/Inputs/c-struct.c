/* Structures, unions, pointers to functions, recursion and varargs. */
#include <stdarg.h>
struct node { int value; struct node *next; };
struct pair { short a; char b; long long c; };
union u { int i; float f; unsigned char bytes[4]; };
struct pair pairs[2] = { { 1, 'x', 100 }, { -2, 'y', -200 } };
static struct node tail = { 2, 0 };
struct node head = { 1, &tail };
int (*op)(int, int);

int list_sum(const struct node *n) { return n ? n->value + list_sum(n->next) : 0; }
int add(int a, int b) { return a + b; }
int apply(int a, int b) { op = add; return op(a, b); }
float bits(int i) { union u x; x.i = i; return x.f + x.bytes[1]; }
long long pick(int k) { return pairs[k & 1].c + pairs[k & 1].b; }

int total(int count, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, count);
  for (int i = 0; i < count; ++i)
    s += va_arg(ap, int);
  va_end(ap);
  return s;
}

int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }
