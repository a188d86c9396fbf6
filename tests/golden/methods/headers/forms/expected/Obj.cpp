// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t start(void);
public:
    int32_t main(void);
    int32_t get(void);
    int32_t set(int32_t v);
    int32_t add(int32_t x, int32_t y);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
// The 24 bytes are one leading long plus one for each of the five methods.
static const int32_t spin_base = ADDR(&Obj_dat) - 24;


int32_t Obj_Class::main(void)
{
  int32_t result = 0;
  return result;
}

int32_t Obj_Class::start(void)
{
  int32_t result = 0;
  int32_t i, j;
  return result;
}

// val is the named result; it starts at 0 and is returned unchanged.
int32_t Obj_Class::get(void)
{
  int32_t val = 0;
  return val;
}

int32_t Obj_Class::set( int32_t v)
{
  int32_t result = 0;
  return result;
}

// Returns the sum through the named result, so add(2, 3) gives 5.
int32_t Obj_Class::add( int32_t x,  int32_t y)
{
  int32_t sum = 0;
  int32_t tmp, buf[4];
  sum = x + y;
  return sum;
}
