/* Many global variables of mixed sizes and alignments read, written and
   walked in loops, so that they are addressed from one base register under
   -smap: bytes, halves, words and doubles next to each other, arrays and
   structures reached with offsets, statics, a weak and a common one, and
   addresses that escape. */
#include "exec.h"
#include <stdint.h>

char c0 = 3;
int32_t w0 = 100000;
int16_t h0 = -7;
unsigned char b1 = 250;
uint32_t w1 = 0x12345678u;
double d0 = 1.5;
int16_t harr[9] = {1, -2, 3, -4, 5, -6, 7, -8, 9};
int32_t warr[40];
char carr[300];
static int32_t st0 = 17;
static uint16_t st1 = 65535;
struct rec { char tag; int32_t v; int16_t h; } recs[6] = {{1, 10, 2}, {2, 20, 4}};
__attribute__((weak)) int32_t weakv = 5;
int32_t commonv;
int32_t big[3000];
int32_t after_big = 77;

__attribute__((noinline)) int32_t sum_scalars(void) {
  return c0 + w0 + h0 + b1 + (int32_t)(w1 >> 8) + st0 + st1 + weakv + commonv +
         after_big;
}

__attribute__((noinline)) void update_scalars(int k) {
  c0 += k;
  w0 -= k * 3;
  h0 ^= k;
  b1 = (unsigned char)(b1 + k);
  w1 = w1 * 3 + k;
  st0 += w0 & 15;
  st1 -= k;
  weakv += h0;
  commonv = commonv * 2 + 1;
  after_big -= k;
  d0 = d0 * 2.0 + k;
}

__attribute__((noinline)) int32_t walk(int n) {
  int32_t s = 0;
  for (int i = 0; i < n; ++i) {
    warr[i] = i * i - harr[i % 9];
    carr[i * 7] = (char)i;
    s += warr[i] + carr[i * 7] + harr[(i + 3) % 9];
  }
  for (int i = 0; i < 6; ++i) {
    recs[i].v += recs[i].tag * i;
    recs[i].h = (int16_t)(recs[i].v - i);
    s += recs[i].v + recs[i].h + recs[i].tag;
  }
  big[2999] = s;
  big[0] = s + 1;
  return s + big[2999] - big[0] + carr[299];
}

__attribute__((noinline)) int32_t *pick(int i) {
  return i & 1 ? &w0 : &warr[i & 31];
}

__attribute__((noinline)) int compare_globals(void) {
  return (w0 > (int32_t)w1) + (h0 < c0) * 2 + (b1 == 250) * 4 +
         (st1 != 0) * 8;
}

int main(void) {
  printf("scalars %d\n", (int)sum_scalars());
  for (int k = 0; k < 5; ++k) {
    update_scalars(k);
    printf("update %d %d %d\n", k, (int)sum_scalars(), compare_globals());
  }
  printf("walk %d\n", (int)walk(40));
  printf("walk %d\n", (int)walk(17));
  *pick(3) += 1;
  *pick(4) += 2;
  printf("pick %d %d\n", (int)w0, (int)warr[4]);
  pd("d0", d0);
  printf("rest %d %d %d\n", (int)st0, (int)st1, (int)after_big);
  return 0;
}
