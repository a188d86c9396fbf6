// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Expr_Class {
private:
    hub_long cog , single , v , width , calls;
    hub_bytes<4> buf;
    int32_t f(int32_t q);
public:
    int32_t grouping(int32_t a, int32_t b, int32_t c, int32_t x);
    int32_t truth(int32_t a, int32_t b, int32_t c, int32_t x);
    int32_t both(int32_t a, int32_t x);
    int32_t writeback(int32_t a, int32_t x, int32_t y, int32_t p, int32_t i);
    int32_t assignments(int32_t a, int32_t b, int32_t x, int32_t y, int32_t col);
    int32_t division(int32_t a, int32_t b, int32_t n, int32_t x);
};

// DAT VARIABLES
struct alignas(4) Expr_Dat {};
static Expr_Dat& Expr_dat = spin_host::New<Expr_Dat>();
// Must stay below Expr_dat: statics in one file are initialized in order, and this takes that
// object's address.
static const int32_t spin_base = ADDR(&Expr_dat) - 32;


// Method expressions written from the expression reader's tree.
int32_t Expr_Class::f( int32_t q)
{
  int32_t result = 0;
  // Counting here makes visible how many operands a caller such as both() has evaluated.
  calls ++;
  return q;
}

int32_t Expr_Class::grouping( int32_t a,  int32_t b,  int32_t c,  int32_t x)
{
  int32_t result = 0;
  x = a + (b << 2);
  x = SHR(single << 1, 24);
  x = LIM_MAX(a + b, 100);
  x = MULHIGH(a * b, c);
  x = MULHIGH(a, b &c);
  x = (a | b) ^ c;
  x = a &b | c;
  x = (a + b) << 2;
  if ((x &0xFF) == 0)
  {
    x = 3 * (6 &5);
  }
  while ((a &1) == 0)
  {
    a = SHR(- a, 1);
  }
  // A C++ comparison gives 0 or 1, but Spin's true is -1, so each truth value used as a number is
  // negated.
  x = - (! (a == b));
  return result;
}

int32_t Expr_Class::truth( int32_t a,  int32_t b,  int32_t c,  int32_t x)
{
  int32_t result = 0;
  x = - (a < b);
  // The minus matters beside a bit operator: a = 3, b = 2 gives -1 & 5 = 5, where the bare
  // comparison would give 1.
  x = (- (a > b)) &5;
  x = - (a &&b);
  x = - (a || ! b);
  return - (a == b);
  if (a <= b &&! c)
  {
    x = 1;
  }
  if (!(a != b || c))
  {
    x = 2;
  }
  x = - (x == b);
  x = - (x != b);
  if (a &&b || ! c)
  {
    x = 3;
  }
  return result;
}

int32_t Expr_Class::both( int32_t a,  int32_t x)
{
  int32_t result = 0;
  // Spin's "or" has no short circuit: the list evaluates both calls, left to right, so calls rises
  // by two even when f(1) is nonzero.
  if (SPIN_OR({ f(1), f(2) }))
  {
    x = 1;
  }
  x = SPIN_AND({ a, f(3) });
  // x becomes 5 here even when a is already nonzero; the result then overwrites it.
  x = SPIN_OR({ a, (x = 5) });
  return result;
}

int32_t Expr_Class::writeback( int32_t a,  int32_t x,  int32_t y,  int32_t p,  int32_t i)
{
  int32_t result = 0;
  // The old value is used and cog is left 0: a stored 3 stops cog 2.
  cogstop(POST_CLEAR(cog) - 1);
  y = POST_SET(x) + 1;
  y = SEXB_SET(x) + SEXW_SET(y);
  y = x ++ + ++ a;
  // Both operands change x, and C++ leaves the order around a plain + open, so the sequence fixes
  // it as left to right.
  y = SPIN_SEQ(SPIN_ADD, { RAND_FWD(x), RAND_REV(x) });
  y = SPIN_SEQ(SPIN_ADD, { POST_CLEAR(buf[i]), POST_SET(BYTE(p)[i]) });
  y = POST_CLEAR(BYTE(ADDR(&v))[1]);
  y = POST_CLEAR(outa[3]);
  x = 0;
  x = SEXB(x);
  ++ x;
  return result;
}

int32_t Expr_Class::assignments( int32_t a,  int32_t b,  int32_t x,  int32_t y,  int32_t col)
{
  int32_t result = 0;
  int32_t r, offset;
  a = b = 0;
  // The inner assignment keeps the looked-up value: col = 2, x = 1 gives width = 20 and offset =
  // 26.
  offset = col + 4 + (width = lookupz(x, 10, 20));
  r = (v = ROL(v, 4)) &0xF;
  y = (x += 5) * 2;
  y = (x = SHR(x, 1)) + 1;
  y = x = SHR(x, (a + 1));
  x = SHR(x, (a + 1));
  y = SPIN_ASSIGN(buf[a ++], SHR, 1);
  // x = 3 turns into -1, so y is 0; any other x gives x = 0 and y = 1.
  y = (x = - (x == 3)) + 1;
  return result;
}

int32_t Expr_Class::division( int32_t a,  int32_t b,  int32_t n,  int32_t x)
{
  int32_t result = 0;
  // C++ division is undefined for a zero divisor and for the lowest integer by -1, so variable
  // divisors go through helpers; nonzero constants such as 4 can use the operators.
  x = SPIN_DIV(a, b);
  x = SPIN_MOD(a, b);
  x = a / 4 + a % 3;
  x = SPIN_DIV(a, 0) + SPIN_MOD(a, - 1);
  x = SPIN_DIV(x, b);
  x %= 7;
  x = SPIN_MOD(x, b);
  // C++ shifts by 32 or more are undefined; the mask keeps the low five bits, so n = 33 shifts by
  // 1.
  x = a << (n &31);
  x = a << 3;
  x = a << (32 &31);
  x <<= (n &31);
  x >>= (n &31);
  x = SHR(a, n);
  return result;
}
