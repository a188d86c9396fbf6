// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long zero(long p);
    long one(long x);
    long mixed(long x);
};

// DAT VARIABLES
static hub_long tbl = 1;


long Obj_Class::zero( long p)
{
  long result = 0;
  long n;
n = 0;
while (BYTE(p)[0])
{
  n ++;
  p ++;
}
return n;
}

long Obj_Class::one( long x)
{
  long result = 0;
 if (x > 0)
 {
  result = 1;
 }
 else
 {
  result = - 1;
 }
  return result;
}

long Obj_Class::mixed( long x)
{
  long result = 0;
  {
    result = x;
  }
  if (x)
  {
      result ++;
    result ++;
    {
// a comment at column 0 closes nothing
      result ++;
    }
  }
result *= 2;
  return result;
}
