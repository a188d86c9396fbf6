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
