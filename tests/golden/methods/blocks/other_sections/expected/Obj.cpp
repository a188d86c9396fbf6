// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define LIMIT 3

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long count;
public:
    long get(void);
    long put(long x);
};

// DAT VARIABLES
static hub_long tbl[3] = {1, 2, 3};
static hub_byte more = 5;


long Obj_Class::get(void)
{
  long v = 0;
  // v is the return variable here, so get always gives 7.
  v = 7;
  return v;
}

// Hands x back unchanged and leaves count as it was.
long Obj_Class::put( long x)
{
  long result = 0;
  result = x;
  return result;
}
