/* Constants and fixed addresses around 1000H (the base address of the
   base-address variant), additions of it, and doubles taken apart into
   their words or built from them in other blocks. */
#include "exec.h"
#include <stdint.h>

static volatile int sink;

__attribute__((noinline)) uint32_t near_base(int i) {
  static const uint32_t k[] = {0x1000, 0x1004, 0x0F80, 0x1080, 0x10C8,
                               0xFFFFFFFF, 0xAC40, 0x1000 + 40000};
  uint32_t s = 0;
  switch (i & 7) {
  case 0: s = 0x1000; break;
  case 1: s = 0x1004; break;
  case 2: s = 0x0F80; break;
  case 3: s = 0x1080; break;
  case 4: s = 0x10C8; break;
  case 5: s = 0xFFFFFFFFu; break;
  case 6: s = 0xAC40; break;
  default: s = 0x1000 + 40000; break;
  }
  return s ^ k[i & 7];
}

__attribute__((noinline)) uint32_t add_base(uint32_t x) { return x + 0x1000; }

__attribute__((noinline)) int compare_then_move(int x) {
  int a = x == 0x1004 ? 0x1008 : 0x0FF0;
  return a + (x > 0x1000);
}

__attribute__((noinline)) uint32_t high_word(double d, int c) {
  uint64_t u;
  memcpy(&u, &d, sizeof u);
  if (c)
    return (uint32_t)(u >> 32);
  return (uint32_t)u;
}

__attribute__((noinline)) double from_words(uint32_t lo, uint32_t hi,
                                            int c) {
  uint64_t u = ((uint64_t)hi << 32) | lo;
  double d;
  memcpy(&d, &u, sizeof d);
  if (c)
    return d + 1.0;
  return d;
}

__attribute__((noinline)) uint32_t constant_words(int c) {
  double d = c > 1 ? 1.0 : 2.5;
  uint64_t u;
  memcpy(&u, &d, sizeof u);
  return c ? (uint32_t)(u >> 32) : (uint32_t)u;
}

int main(void) {
  for (int i = 0; i < 8; ++i)
    printf("near %d %08x\n", i, (unsigned)near_base(i));
  printf("add %08x %08x\n", (unsigned)add_base(5), (unsigned)add_base(~0u));
  printf("cmp %d %d %d\n", compare_then_move(0x1004), compare_then_move(0),
         compare_then_move(0x2000));
  printf("hi %08x %08x\n", (unsigned)high_word(1.5, 1),
         (unsigned)high_word(-3.25, 0));
  pd("words", from_words(0, 0x3ff00000u, 1));
  pd("words0", from_words(1, 0x40000000u, 0));
  printf("cw %08x %08x %08x\n", (unsigned)constant_words(0),
         (unsigned)constant_words(1), (unsigned)constant_words(2));
  sink = 1;
  return 0;
}
