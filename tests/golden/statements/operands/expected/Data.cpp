// INCLUDE FILES
#include "spin.h"
#include "pin.h"

// CONSTANTS
#define SIZE 4

// CLASS DECLARATION
class Data_Class {
private:
    hub_long buf [ SIZE ];
    hub_long count;
    pin_Class led;
    long Start(void);
public:
    long main(void);
};

// DAT VARIABLES
static hub_byte table[3] = {1, 2, 3};
static hub_long one = 7;


long Data_Class::main(void)
{
  long result = 0;
  long p, c;
  p = (long)buf;
  p = (long)&count;
  p = (long)&buf[2];
  BYTE(p)[0] = 0xFF;
  c = BYTE(p)[1];
  c = LONG(p)[0];
  c = table[1] + one;
  c = buf[0];
  c = count;
  c = BYTE(&count)[1];
  c = 'A';
  c = 0xa + 1000;
  p = (long)"hi\x0d";
  p = (long)"a\x04\x63\x37\x21";
  p = (long)[] { static const char s[] = {'x', char(pin_LEVEL), 0}; return s; }();
  Start();
  led.on(3);
  c = (SIZE * 2);
  buf[0] = Start();
  return result;
}

long Data_Class::Start(void)
{
  long result = 0;
  result = SIZE;
  return result;
}
