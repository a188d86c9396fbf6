// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    serial_Class ser;
public:
    int32_t show(int32_t i);
};

// DAT VARIABLES
static hub_long table[2] = {0, 0};
static hub_byte one[4] = {'o', 'n', 'e', 0};
static hub_byte two[4] = {'t', 'w', 'o', 0};
// DAT data naming labels declared further down, set before main runs
static const int Names_dat_links = (
    table[0] = (long)one,
    table[1] = (long)two,
    0);


int32_t Names_Class::show( int32_t i)
{
  int32_t result = 0;
  int32_t p;
  ser.str((spin_base + (table[i])));
  p = (spin_base + (table[0]));
  p = (spin_base + (LONG(ADDR(table))[i])) + 1;
  p = (spin_base + (p));
  return strsize((spin_base + (table[1])));
  return result;
}
