// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Bad_Class {
private:
public:
    long bad(long a, long b);
};

// DAT VARIABLES
struct alignas(4) Bad_Dat {};
static Bad_Dat& Bad_dat = spin_host::New<Bad_Dat>();
static const int32_t spin_base = ADDR(&Bad_dat);


// Expressions the reader cannot read are written token by token, as before.
long Bad_Class::bad( long a,  long b)
{
  long result = 0;
  long x;
  x = (a + b;
  x = a + * b;
  x = a b << 2;
  f(a,;
  x = a + b);
  return result;
}
