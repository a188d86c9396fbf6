// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Keys_Class {
private:
public:
    int32_t key(int32_t k);
    int32_t digit(int32_t c);
    int32_t place(int32_t c);
    int32_t index_(int32_t k);
};

// DAT VARIABLES
struct alignas(4) Keys_Dat {};
static Keys_Dat& Keys_dat = spin_host::New<Keys_Dat>();
static const int32_t spin_base = ADDR(&Keys_dat) - 20;


// A lookup's value written against a string or a number after the colon ("k:"1"", "k :3").
int32_t Keys_Class::key( int32_t k)
{
  int32_t result = 0;
  return lookupz(k, '1', '2', '3', 'A');
}

int32_t Keys_Class::digit( int32_t c)
{
  int32_t result = 0;
  if (lookdown(c, spin_range('0', '9')))
  {
    return c - '0';
  }
  return - 1;
}

int32_t Keys_Class::place( int32_t c)
{
  int32_t result = 0;
  return lookdown(c, 'a', 'b', 'c', 'x');
}

int32_t Keys_Class::index_( int32_t k)
{
  int32_t result = 0;
  return lookdown(k, 3, 4, 6) + lookupz(k, 10, 20);
  return result;
}
