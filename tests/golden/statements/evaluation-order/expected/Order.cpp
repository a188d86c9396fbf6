// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Order_Class {
private:
    hub_long g; hub_longs<4> arr;
    long f(long a, long b);
    long h(long a);
public:
    long hazards(long x, long i);
    long kept(long x, long i);
};

// DAT VARIABLES
struct alignas(4) Order_Dat {};
static Order_Dat& Order_dat = spin_host::New<Order_Dat>();
static const int32_t spin_base = ADDR(&Order_dat);


// Operands and arguments in Spin's order, left to right, where an effect of one
// could be seen by another; statements without such an effect stay as they were.
long Order_Class::f( long a,  long b)
{
  long result = 0;
  g ++;
  return a * 100 + b;
}

long Order_Class::h( long a)
{
  long result = 0;
  g += a;
  return g;
}

long Order_Class::hazards( long x,  long i)
{
  long result = 0;
  long y;
  y = SPIN_SEQ(SPIN_ADD, { x, x ++ });
  y = SPIN_SEQ(SPIN_ADD, { x ++, x });
  y = SPIN_SEQ(SPIN_ADD, { (x = 4) * 10, x });
  y = [&] { long spin_arg0 = x ++; long spin_arg1 = x ++; return f(spin_arg0, spin_arg1); }();
  y = SPIN_SEQ(SPIN_SUB, { h(1), h(2) });
  y = SPIN_SEQ(SHR, { x ++, x });
  y = (SPIN_SEQ(SPIN_LT, { x, x ++ })) &5;
  y = SPIN_SEQ(SPIN_SUB, { RAND_FWD(x), RAND_FWD(x) });
  y = SPIN_SEQ(SPIN_ADD, { f(1, x = 3), g });
  y = SPIN_SEQ(SPIN_MOD, { x, ++ x });
  [&]() -> long { long spin_value = i; return arr[i ++] = spin_value; }();
  [&]() -> long { long spin_value = i; return SPIN_ASSIGN(arr[i ++], SHR, spin_value); }();
  return result;
}

long Order_Class::kept( long x,  long i)
{
  long result = 0;
  long y;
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
