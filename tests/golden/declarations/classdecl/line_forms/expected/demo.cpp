// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define SIZE 4

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    // The brackets apply to b alone; a and c are single words.
    hub_word a , b [ 4 ] , c;
    hub_byte buf [ SIZE ]; // input
    long blink(void);
    long idle();
public:
    // start() and go() can be called from outside, while blink() and idle() are reachable only
    // from within the class.
    long start(long pin, long baud);
    long go(void);
};

// DAT VARIABLES


long demo_Class::start( long pin,  long baud)
{
  long ok = 0;
  return ok;
}

long demo_Class::blink(void)
{
  long result = 0;
  return result;
}

long demo_Class::idle()
{
  long result = 0;
  return result;
}

long demo_Class::go(void)
{
  long r = 0;
  long bar, x;
  return r;
}
