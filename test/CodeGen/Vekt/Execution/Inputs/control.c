/* Dense switches (jump tables), sparse switches, recursion and an exit
   status other than zero. */
#include "exec.h"
#include <stdlib.h>

int dense(int x) {
  switch (x) {
  case 0: return 11;
  case 1: return 23;
  case 2: return -5;
  case 3: return 47;
  case 4: return 1000;
  case 5: return 6;
  case 6: return 77;
  case 7: return -300;
  case 8: return 9;
  case 9: return 12345;
  case 10: return 31;
  case 11: return 8;
  default: return -1;
  }
}

/* Cases fall through and share a body; the range starts away from zero. */
unsigned dense_fall(unsigned char c) {
  unsigned r = 0;
  switch (c) {
  case 'a': r += 1;
  case 'b': r += 2; break;
  case 'c': case 'd': r += 4;
  case 'e': r += 8; break;
  case 'f': r = 100; break;
  case 'g': case 'h': case 'i': r = c * 3; break;
  case 'j': r = 7;
  case 'k': r *= 5; break;
  case 'l': return 12;
  default: r = 999;
  }
  return r + 1;
}

long long dense64(long long x) {
  switch (x) {
  case -3: return 0x100000000LL;
  case -2: return -7;
  case -1: return 5;
  case 0: return 0;
  case 1: return 0x7fffffffffffLL;
  case 2: return 13;
  case 3: return 14;
  case 4: return -0x100000000LL;
  case 5: return 99;
  default: return x * 2;
  }
}

int sparse(int x) {
  switch (x) {
  case -1000000: return 1;
  case -7: return 2;
  case 0: return 3;
  case 17: return 4;
  case 1000: return 5;
  case 65536: return 6;
  case 0x7fffffff: return 7;
  default: return 0;
  }
}

/* A state machine: a switch inside a loop. */
int run_machine(const char *s) {
  int state = 0, count = 0;
  for (; *s; s++) {
    switch (state) {
    case 0: state = *s == '/' ? 1 : 0; break;
    case 1: state = *s == '*' ? 2 : *s == '/' ? 1 : 0; break;
    case 2: state = *s == '*' ? 3 : 2; break;
    case 3: state = *s == '/' ? 4 : *s == '*' ? 3 : 2; break;
    case 4: count++; state = *s == '/' ? 1 : 0; break;
    }
  }
  return count * 10 + state;
}

int ackermann(int m, int n) {
  if (m == 0)
    return n + 1;
  if (n == 0)
    return ackermann(m - 1, 1);
  return ackermann(m - 1, ackermann(m, n - 1));
}

static int moves;
void hanoi(int n, int from, int to, int via) {
  if (n == 0)
    return;
  hanoi(n - 1, from, via, to);
  moves += from * 3 + to;
  hanoi(n - 1, via, to, from);
}

/* Mutual recursion with a 64-bit and a double argument. */
double odd_sum(int n, long long acc, double d);
double even_sum(int n, long long acc, double d) {
  return n == 0 ? acc + d : odd_sum(n - 1, acc * 3 + n, d * 0.5);
}
double odd_sum(int n, long long acc, double d) {
  return n == 0 ? acc - d : even_sum(n - 1, acc - n, d + 1.0);
}

int gcd(int a, int b) { return b == 0 ? a : gcd(b, a % b); }

void quicksort(int *a, int lo, int hi) {
  if (lo >= hi)
    return;
  int p = a[(lo + hi) / 2], i = lo, j = hi;
  while (i <= j) {
    while (a[i] < p)
      i++;
    while (a[j] > p)
      j--;
    if (i <= j) {
      int t = a[i];
      a[i++] = a[j];
      a[j--] = t;
    }
  }
  quicksort(a, lo, j);
  quicksort(a, i, hi);
}

int main(void) {
  for (int i = -2; i < 14; i++)
    printf("dense %d %d %lld\n", i, dense(i), dense64(i - 4));
  for (int c = '_'; c <= 'n'; c++)
    printf("fall %c %u\n", c, dense_fall(c));
  int sv[] = {-1000000, -7, -6, 0, 1, 17, 999, 1000, 65536, 0x7fffffff};
  for (int i = 0; i < COUNT(sv); i++)
    printf("sparse %d %d\n", sv[i], sparse(sv[i]));
  printf("machine %d %d\n", run_machine("a /* b */ c /**/ d"),
         run_machine("//* x **/ /* y"));
  for (int m = 0; m <= 2; m++)
    for (int n = 0; n <= 3; n++)
      printf("ack %d %d %d\n", m, n, ackermann(m, n));
  hanoi(10, 1, 3, 2);
  printf("hanoi %d\n", moves);
  pd("mutual", even_sum(21, 1, 1000.0));
  printf("gcd %d %d\n", gcd(1071, 462), gcd(0x7fffffff, 65535));
  int a[40];
  for (int i = 0; i < 40; i++)
    a[i] = (i * 7919) % 101 - 50;
  quicksort(a, 0, 39);
  for (int i = 0; i < 40; i++)
    printf("%d%c", a[i], i == 39 ? '\n' : ' ');
  exit(moves & 0x7f);
}
