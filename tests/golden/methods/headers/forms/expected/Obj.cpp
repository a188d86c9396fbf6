// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long start(void);
public:
    long main(void);
    long get(void);
    long set(long v);
    long add(long x, long y);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::main(void)
{
  long result = 0;
  return result;
}

long Obj_Class::start(void)
{
  long result = 0;
  long i, j;
  return result;
}

long Obj_Class::get(void)
{
  long val = 0;
  return val;
}

long Obj_Class::set( long v)
{
  long result = 0;
  return result;
}

long Obj_Class::add( long x,  long y)
{
  long sum = 0;
  long tmp, buf[4];
  sum = x + y;
  return sum;
}
