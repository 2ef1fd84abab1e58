/* Printing helpers shared by the execution-test programs. Floating-point
   values are printed as their bit pattern and in decimal; a NaN prints as
   "nan" alone, since the bits of a generated NaN differ between machines. */
#ifndef EXEC_H
#define EXEC_H
#include <stdio.h>
#include <string.h>

#define COUNT(a) ((int)(sizeof(a) / sizeof((a)[0])))

static __attribute__((unused)) void pf(const char *name, float f) {
  unsigned u;
  memcpy(&u, &f, sizeof u);
  if (f != f)
    printf("%s nan\n", name);
  else
    printf("%s %08x %.9g\n", name, u, f);
}

static __attribute__((unused)) void pd(const char *name, double d) {
  unsigned long long u;
  memcpy(&u, &d, sizeof u);
  if (d != d)
    printf("%s nan\n", name);
  else
    printf("%s %016llx %.17g\n", name, u, d);
}
#endif
