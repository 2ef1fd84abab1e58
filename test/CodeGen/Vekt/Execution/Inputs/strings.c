/* The C library's string and memory routines called as functions, and
   output through puts and putchar. */
#include "exec.h"

/* Calls through pointers keep clang from replacing the routines. */
void *(*volatile cpy)(void *, const void *, size_t) = memcpy;
void *(*volatile mov)(void *, const void *, size_t) = memmove;
void *(*volatile set)(void *, int, size_t) = memset;
int (*volatile cmp)(const void *, const void *, size_t) = memcmp;
size_t (*volatile len)(const char *) = strlen;
int (*volatile scmp)(const char *, const char *) = strcmp;
char *(*volatile scpy)(char *, const char *) = strcpy;

static int sign(int x) { return (x > 0) - (x < 0); }

static unsigned hash(const unsigned char *p, int n) {
  unsigned h = 2166136261u;
  for (int i = 0; i < n; i++)
    h = (h ^ p[i]) * 16777619u;
  return h;
}

const char *words[] = {"", "a", "b", "ab", "abc", "abd", "ab\x80", "zzz",
                       "hello, world", "hello"};

int main(void) {
  unsigned char buf[300], buf2[300];
  for (int i = 0; i < 300; i++)
    buf[i] = (unsigned char)(i * 13 + 1);
  /* Every small length at every alignment. */
  for (int off = 0; off < 4; off++)
    for (int n = 0; n < 20; n++) {
      set(buf2, 0xee, sizeof buf2);
      cpy(buf2 + off, buf + 3, n);
      set(buf2 + off + n + 1, n, 3);
      printf("cpy %d %d %08x\n", off, n, hash(buf2, 40));
    }
  memcpy(buf2, buf, 300);
  mov(buf2 + 1, buf2, 200);
  printf("mov up %08x\n", hash(buf2, 300));
  mov(buf2, buf2 + 7, 250);
  printf("mov down %08x\n", hash(buf2, 300));
  mov(buf2 + 5, buf2 + 5, 10);
  printf("mov same %08x\n", hash(buf2, 300));
  memcpy(buf2, buf, 300);
  buf2[150] ^= 1;
  printf("cmp %d %d %d %d\n", sign(cmp(buf, buf2, 150)),
         sign(cmp(buf, buf2, 151)), sign(cmp(buf2, buf, 300)),
         sign(cmp(buf, buf2, 0)));
  for (int i = 0; i < COUNT(words); i++) {
    printf("len %d %u:", i, (unsigned)len(words[i]));
    for (int j = 0; j < COUNT(words); j++)
      printf(" %d", sign(scmp(words[i], words[j])));
    printf("\n");
  }
  char s[64];
  char *r = scpy(s, "copied string");
  printf("%d %s %u\n", r == s, s, (unsigned)strlen(s));
  scpy(s + 7, "");
  puts(s);
  puts("");
  for (const char *p = "putchar\n"; *p; p++)
    putchar(*p);
  putchar('\t');
  putchar(255);
  putchar('\n');
  printf("[%10s][%-10s][%.2s][%c][%%][%5.1f][%-8.3e][%+d][% d][%#x][%#o]\n", "r",
         "l", "xyz", '!', 2.25, 12345.678, 5, 5, 255, 8);
  printf("[%hhd][%hd][%hu][%ld][%lu][%zu][%s]\n", (signed char)200,
         (short)70000, (unsigned short)70000, -5L, 5UL, sizeof(double),
         "end");
  return 3;
}
