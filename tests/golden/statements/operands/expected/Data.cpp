// INCLUDE FILES
#include "spin.h"
#include "pin.h"

// CONSTANTS
#define SIZE 4

// CLASS DECLARATION
class Data_Class {
private:
    hub_longs<SIZE> buf;
    hub_long count;
    pin_Class led;
    int32_t Start(void);
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) Data_Dat {
    hub_bytes<3> table = {1, 2, 3};
    hub_long one = 7;
};
static Data_Dat& Data_dat = spin_host::New<Data_Dat>();
static const int32_t spin_base = ADDR(&Data_dat) - 16;
// The references let methods use the plain names while the data stays together in the one block.
[[maybe_unused]] static hub_bytes<3>& table = Data_dat.table;
[[maybe_unused]] static hub_long& one = Data_dat.one;


int32_t Data_Class::main(void)
{
  int32_t result = 0;
  int32_t p, c;
  p = ADDR(buf);
  p = ADDR(&count);
  p = &buf[2];
  // p holds the address of buf[2], so this changes only that long's lowest byte.
  BYTE(p)[0] = 0xFF;
  c = BYTE(p)[1];
  c = LONG(p)[0];
  c = table[1] + one;
  c = buf[0];
  c = count;
  c = BYTE(ADDR(&count))[1];
  c = 'A';
  c = 0xa + 1000;
  p = SPIN_STR("hi\x0d");
  // A C++ hex escape takes in every hex digit after it, so the characters that follow are escaped
  // as well.
  p = SPIN_STR("a\x04\x63\x37\x21");
  // A constant cannot stand inside a string literal, so the characters are listed with their
  // closing zero; the array is static so that it outlives the lambda.
  p =[] { static const char s[] = {'x', char(pin_LEVEL), 0}; return SPIN_STR(s); }();
  Start();
  led.on(3);
  c = (SIZE * 2);
  buf[0] = Start();
  return result;
}

int32_t Data_Class::Start(void)
{
  int32_t result = 0;
  result = SIZE;
  return result;
}
