/* Integer and floating arithmetic, loops, switch, globals, strings. */
int counter = 3;
static const char greeting[] = "hello";
double scale = 1.5;
unsigned long long big = 0x123456789abcdefULL;

int sum(const int *a, int n) {
  int s = 0;
  for (int i = 0; i < n; ++i)
    s += a[i];
  return s;
}

int classify(int x) {
  switch (x) {
  case 0: return 10;
  case 1: return 20;
  case 7: return 70;
  case -3: return -30;
  default: return x * 2;
  }
}

double mix(double a, float b) { return a * scale + b / 3.0f - (a > b ? a : b); }

unsigned long long shifts(unsigned long long v, int s) {
  return (v << s) ^ (v >> (s & 7)) ^ big;
}

int length(void) {
  int n = 0;
  while (greeting[n])
    ++n;
  return n + counter;
}
