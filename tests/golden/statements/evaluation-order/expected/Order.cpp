// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Order_Class {
private:
    hub_long g; hub_longs<4> arr;
    int32_t f(int32_t a, int32_t b);
    int32_t h(int32_t a);
public:
    int32_t hazards(int32_t x, int32_t i);
    int32_t kept(int32_t x, int32_t i);
};

// DAT VARIABLES
struct alignas(4) Order_Dat {};
static Order_Dat& Order_dat = spin_host::New<Order_Dat>();
static const int32_t spin_base = ADDR(&Order_dat) - 20;


// Operands and arguments in Spin's order, left to right, where an effect of one
// could be seen by another; statements without such an effect stay as they were.
int32_t Order_Class::f( int32_t a,  int32_t b)
{
  int32_t result = 0;
  g ++;
  return a * 100 + b;
}

int32_t Order_Class::h( int32_t a)
{
  int32_t result = 0;
  g += a;
  return g;
}

int32_t Order_Class::hazards( int32_t x,  int32_t i)
{
  int32_t result = 0;
  int32_t y;
  y = SPIN_SEQ(SPIN_ADD, { x, x ++ });
  y = SPIN_SEQ(SPIN_ADD, { x ++, x });
  y = SPIN_SEQ(SPIN_ADD, { (x = 4) * 10, x });
  y = [&] { int32_t spin_arg0 = x ++; int32_t spin_arg1 = x ++; return f(spin_arg0, spin_arg1); }();
  y = SPIN_SEQ(SPIN_SUB, { h(1), h(2) });
  y = SPIN_SEQ(SHR, { x ++, x });
  y = (SPIN_SEQ(SPIN_LT, { x, x ++ })) &5;
  y = SPIN_SEQ(SPIN_SUB, { RAND_FWD(x), RAND_FWD(x) });
  y = SPIN_SEQ(SPIN_ADD, { f(1, x = 3), g });
  y = SPIN_SEQ(SPIN_MOD, { x, ++ x });
  [&]() -> int32_t { int32_t spin_value = i; return arr[i ++] = spin_value; }();
  [&]() -> int32_t { int32_t spin_value = i; return SPIN_ASSIGN(arr[i ++], SHR, spin_value); }();
  return result;
}

int32_t Order_Class::kept( int32_t x,  int32_t i)
{
  int32_t result = 0;
  int32_t y;
  y = x + i ++;
  y = x ++ * 2;
  arr[i] = x ++;
  x += f(x ++, 2);
  y = x ++ << (x &31);
  y = f(x, i) + 1;
  y = h(1) + x;
  x = SHR(x, (h(x)));
  y = f(x ++, i);
  y = lookup(x, 1, 2) + x;
  return result;
}
