// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define PIN 16

// CLASS DECLARATION
class blink_Class {
private:
    hub_long count;
    long helper(void);
public:
    long Start(long pin, long times);
    long other(void);
};

// DAT VARIABLES


long blink_Class::helper(void)
{
  long result = 0;
  count ++;
  return result;
}

long blink_Class::Start( long pin,  long times)
{
  long ok = 0;
  long i;
  for (uint32_t repeat_count =  times; repeat_count != 0; repeat_count--)
  {
    helper();
  }
  ok = count;
  return ok;
}

long blink_Class::other(void)
{
  long result = 0;
  return result;
}
