/* Switches that pick constants (returned, stored, of each width and sign,
   dense, sparse, with negative labels and with labels beyond a masked
   condition), shifts of small constants by masked amounts, and compare
   chains merged through boolean values, over every input in a range. */
#include "exec.h"
#include <stdint.h>

__attribute__((noinline)) int pick4(int k) {
  switch (k) {
  case 0: return 10;
  case 1: return 20;
  case 2: return 30;
  case 3: return 40;
  default: return 0;
  }
}

__attribute__((noinline)) int sparse(int k) {
  switch (k) {
  case 0: return 10;
  case 8: return 20;
  default: return 0;
  }
}

__attribute__((noinline)) int nibble(unsigned x) {
  switch (x & 15) {
  case 0: return 10;
  case 8: return 20;
  case 9: return -7;
  default: return 3;
  }
}

/* Negative labels, and labels the mask rules out. */
__attribute__((noinline)) int masked(int x) {
  switch (x & 7) {
  case -2: return 100;
  case 1: return 5;
  case 3: return -5;
  case 6: return 60;
  case 8: return 80;
  case 9: return 90;
  default: return 1;
  }
}

__attribute__((noinline)) int16_t wide16(signed char k) {
  switch (k) {
  case -3: return 300;
  case -2: return -300;
  case -1: return 7;
  case 2: return -32768;
  default: return 11;
  }
}

__attribute__((noinline)) uint32_t big(unsigned k) {
  switch (k) {
  case 5: return 70000u;
  case 6: return 0xffffffffu;
  case 7: return 70002u;
  case 9: return 1u;
  default: return 2u;
  }
}

__attribute__((noinline)) long long picks64(int k) {
  switch (k) {
  case 1: return 0x123456789LL;
  case 2: return -1LL;
  case 3: return 42;
  default: return -0x100000000LL;
  }
}

int sink;
__attribute__((noinline)) void stores(int k) {
  switch (k) {
  case 0: sink = 3; break;
  case 1: sink = -9; break;
  case 2: sink = 1000; break;
  case 4: sink = 3; break;
  default: sink = 77; break;
  }
}

/* Cases sharing one block and one run of equal constants. */
__attribute__((noinline)) unsigned char runs(unsigned k) {
  switch (k) {
  case 10: case 11: case 12: return 1;
  case 13: return 2;
  case 14: case 15: return 1;
  case 20: return 200;
  default: return 0;
  }
}

__attribute__((noinline)) uint8_t shl8(uint8_t n) { return (uint8_t)(3 << (n & 7)); }
__attribute__((noinline)) uint8_t shr8(uint8_t n) { return (uint8_t)(200u >> (n & 3)); }
__attribute__((noinline)) int8_t sar8(int8_t n) { return (int8_t)((int8_t)-100 >> (n & 7)); }
__attribute__((noinline)) uint16_t shl16(uint16_t n) {
  return (uint16_t)(5u << (n & 15));
}

/* A != 3 && a != 4 merged through a boolean before a switch. */
__attribute__((noinline)) int chain(int a) {
  int ok = a != 3 && a != 4;
  if (!ok)
    return -1;
  switch (a) {
  case 3: return 33;
  case 4: return 44;
  case 5: return 55;
  default: return a & 1;
  }
}

int main(void) {
  unsigned long h = 0;
  for (int k = -20; k < 80; ++k) {
    h = h * 31 + (unsigned)pick4(k);
    h = h * 31 + (unsigned)sparse(k);
    h = h * 31 + (unsigned)nibble((unsigned)k * 7u);
    h = h * 31 + (unsigned)masked(k);
    h = h * 31 + (unsigned)wide16((signed char)k);
    h = h * 31 + big((unsigned)k);
    h = h * 31 + (unsigned)(picks64(k) >> 7);
    stores(k);
    h = h * 31 + (unsigned)sink;
    h = h * 31 + runs((unsigned)k);
    h = h * 31 + shl8((uint8_t)k) + shr8((uint8_t)k);
    h = h * 31 + (unsigned)(uint8_t)sar8((int8_t)k) + shl16((uint16_t)k);
    h = h * 31 + (unsigned)chain(k);
    if (k % 10 == 0)
      printf("%d %lu\n", k, h);
  }
  printf("pick %d %d %d\n", pick4(2), sparse(8), nibble(25));
  printf("wide %d %d\n", wide16(-2), wide16(2));
  printf("big %u %u %lld\n", big(6), big(9), picks64(1));
  printf("shift %u %u %d %u\n", shl8(6), shr8(3), sar8(5), shl16(13));
  printf("hash %lu\n", h);
  return 0;
}
