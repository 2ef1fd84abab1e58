/* Fixture of the source trace. */
int g;

int add(int a, int b)
{
  return a + b;
}

/* between the functions */
int twice(int x)
{
  int y = x * 2;
  g = y;
  return y;
}
/* after the last function */
int tail;
