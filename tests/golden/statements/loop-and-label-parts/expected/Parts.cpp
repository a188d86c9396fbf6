// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define K 4

// CLASS DECLARATION
class Parts_Class {
private:
    hub_longs<4> arr;
public:
    int32_t headers(int32_t n, int32_t a, int32_t d);
    int32_t traps(int32_t n, int32_t a);
    int32_t labels(int32_t v, int32_t m);
};

// DAT VARIABLES
struct alignas(4) Parts_Dat {};
static Parts_Dat& Parts_dat = spin_host::New<Parts_Dat>();
static const int32_t spin_base = ADDR(&Parts_dat) - 16;


// Parts of a statement written on their own: the start, bound and step of a
// repeat-from header, the count of a repeat, the call of an abort trap and the
// values of case labels. The statements below a "kept" line compute Spin's
// value as the token rewriting writes them and keep that text.
int32_t Parts_Class::headers( int32_t n,  int32_t a,  int32_t d)
{
  int32_t result = 0;
  int32_t i, x;
  // kept
  i = 0;
  do
  {
    x ++;
  }
  while(repeat_from(i, 0, 9, 2));
  i = K - 1;
  do
  {
    x ++;
  }
  while(repeat_from(i, K - 1, n * 2, 1));
  arr[0] = 0;
  do
  {
    x ++;
  }
  while(repeat_from(arr[0], 0, SAR(n, 1), 1));
  for (uint32_t repeat_count =  n - 1; repeat_count != 0; repeat_count--)
  {
    x ++;
  }
  // written from the tree
  i = 0;
  do
  {
    x ++;
  }
  while(repeat_from(i, 0, n - (1 << 2), 1));
  i = (a &0xF) + 1;
  do
  {
    x ++;
  }
  while(repeat_from(i, (a &0xF) + 1, n, (d << 1) + 1));
  i = - (n == a);
  do
  {
    x ++;
  }
  while(repeat_from(i, - (n == a), SPIN_DIV(n, d), 1 << (n &31)));
  for (uint32_t repeat_count = (a &0xF) + 1; repeat_count != 0; repeat_count--)
  {
    x ++;
  }
  return result;
}

int32_t Parts_Class::traps( int32_t n,  int32_t a)
{
  int32_t result = 0;
  int32_t x;
  // kept
  SPIN_TRAP(headers(n + 1, a, 2));
  x = SPIN_TRAP(headers(n, a, 2));
  // written from the tree
  SPIN_TRAP(headers((n << 1) + 1, - ((a &1) == 1), 2));
  x = SPIN_TRAP(headers((a &0xF) + 1, SPIN_MOD(n, a), 2));
  SPIN_TRAP(headers((n << 1) + 1, a, 2));
  return result;
}

int32_t Parts_Class::labels( int32_t v,  int32_t m)
{
  int32_t result = 0;
  int32_t x;
  switch ( v)
  {
    // kept
    case 1 : case 3 ... 5 : x = 0;
      break;
    case 10 ... 12 : x = 1;
      break;
    // written from the tree
    case K * 2 : case K + (3 << 2) : x = 2;
      break;
    case(0x3 &1) + 40 : x = 3;
      break;
    case 50 ... (K << 4) + 1 : x = 4;
      break;
    default : x = 5;
      break;
  }
  if (int32_t spin_case = v; true)
  {
    // kept
    if (spin_case == (m * 2))
    {
           x = 0;
    }
    // written from the tree
    else if (spin_case == (m + (1 << 2)))
    {
                x = 1;
    }
    else if (spin_case == (SPIN_DIV(v, m)) || spin_case == 12)
    {
               x = 2;
    }
    else if (spin_case_in(spin_case, 2, (- (m == 1))))
    {
               x = 3;
    }
  }
  return result;
}
