/* A program whose output must not change through the dialect. */
#include <stdio.h>
#include <string.h>
struct point { int x, y; };
static struct point pts[4] = { {1, 2}, {3, 4}, {-5, 6}, {7, -8} };
static const char *names[] = { "alpha", "beta", "gamma" };

static int dist2(struct point p) { return p.x * p.x + p.y * p.y; }

static unsigned hash(const char *s) {
  unsigned h = 2166136261u;
  while (*s)
    h = (h ^ (unsigned char)*s++) * 16777619u;
  return h;
}

int main(void) {
  long total = 0;
  for (int i = 0; i < 4; ++i)
    total += dist2(pts[i]);
  double avg = total / 4.0;
  char buf[32];
  strcpy(buf, names[1]);
  strcat(buf, "-x");
  printf("total=%ld avg=%.3f\n", total, avg);
  for (int i = 0; i < 3; ++i)
    printf("%s %u\n", names[i], hash(names[i]));
  printf("%s %zu\n", buf, strlen(buf));
  return (int)(total % 7);
}
