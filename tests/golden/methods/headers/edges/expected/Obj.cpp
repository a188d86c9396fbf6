// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t h(void);
public:
    int32_t f();
    int32_t g(int32_t a);
    int32_t k(int32_t p);
    int32_t m(int32_t p);
    int32_t n(int32_t a, int32_t b);
    int32_t q(void);
    int32_t z(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
// Marks the address 40 bytes below the DAT block.
static const int32_t spin_base = ADDR(&Obj_dat) - 40;


int32_t Obj_Class::f()
{
  int32_t result = 0;
  return result;
}

// Passes a through t into the named result r, so g(7) returns 7.
int32_t Obj_Class::g( int32_t a)
{
  int32_t r = 0;
  int32_t t;
  t = a;
  r = t;
  return r;
}

// Nothing assigns r after its start value, so callers get 0.
int32_t Obj_Class::h(void)
{
  int32_t r = 0;
  // returns r
  return r;
}

// The result does not depend on p; it is 0 for any argument.
int32_t Obj_Class::k( int32_t p)
{
  int32_t result = 0;
  int32_t q;
  // note
  return result;
}

// Returns its argument: m(4) gives 4.
int32_t Obj_Class::m( int32_t p)
{
  int32_t ok = 0;
  ok = p;
  return ok;
}

int32_t Obj_Class::n( int32_t a,  int32_t b)
{
  int32_t result = 0;
  return result;
}

int32_t Obj_Class::q(void)
{
  int32_t result = 0;
  return result;
}

int32_t Obj_Class::z(void)
{
  int32_t result = 0;
  // only a comment
  return result;
}
