// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Keys_Class {
private:
public:
    long key(long k);
    long digit(long c);
    long place(long c);
    long index_(long k);
};

// DAT VARIABLES
struct alignas(4) Keys_Dat {};
static Keys_Dat& Keys_dat = spin_host::New<Keys_Dat>();
static const int32_t spin_base = ADDR(&Keys_dat);


// A lookup's value written against a string or a number after the colon ("k:"1"", "k :3").
long Keys_Class::key( long k)
{
  long result = 0;
  return lookupz(k, '1', '2', '3', 'A');
}

long Keys_Class::digit( long c)
{
  long result = 0;
  if (lookdown(c, spin_range('0', '9')))
  {
    return c - '0';
  }
  return - 1;
}

long Keys_Class::place( long c)
{
  long result = 0;
  return lookdown(c, 'a', 'b', 'c', 'x');
}

long Keys_Class::index_( long k)
{
  long result = 0;
  return lookdown(k, 3, 4, 6) + lookupz(k, 10, 20);
  return result;
}
