// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long h(void);
public:
    long f();
    long g(long a);
    long k(long p);
    long m(long p);
    long n(long a, long b);
    long q(void);
    long z(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::f()
{
  long result = 0;
  return result;
}

long Obj_Class::g( long a)
{
  long r = 0;
  long t;
  t = a;
  r = t;
  return r;
}

long Obj_Class::h(void)
{
  long r = 0;
  // returns r
  return r;
}

long Obj_Class::k( long p)
{
  long result = 0;
  long q;
  // note
  return result;
}

long Obj_Class::m( long p)
{
  long ok = 0;
  ok = p;
  return ok;
}

long Obj_Class::n( long a,  long b)
{
  long result = 0;
  return result;
}

long Obj_Class::q(void)
{
  long result = 0;
  return result;
}

long Obj_Class::z(void)
{
  long result = 0;
  // only a comment
  return result;
}
