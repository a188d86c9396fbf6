// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define LIMIT 3

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long count;
public:
    int32_t get(void);
    int32_t put(int32_t x);
};

// DAT VARIABLES
static hub_long tbl[3] = {1, 2, 3};
static hub_byte more = 5;


int32_t Obj_Class::get(void)
{
  int32_t v = 0;
  v = 7;
  return v;
}

int32_t Obj_Class::put( int32_t x)
{
  int32_t result = 0;
  result = x;
  return result;
}
