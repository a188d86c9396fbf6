// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Bad_Class {
private:
public:
    int32_t bad(int32_t a, int32_t b);
};

// DAT VARIABLES
struct alignas(4) Bad_Dat {};
static Bad_Dat& Bad_dat = spin_host::New<Bad_Dat>();
static const int32_t spin_base = ADDR(&Bad_dat) - 8;


// Expressions the reader cannot read are written token by token, as before.
int32_t Bad_Class::bad( int32_t a,  int32_t b)
{
  int32_t result = 0;
  int32_t x;
  x = (a + b;
  x = a + * b;
  x = a b << 2;
  f(a,;
  x = a + b);
  return result;
}
