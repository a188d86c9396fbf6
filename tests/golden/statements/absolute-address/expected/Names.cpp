// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    serial_Class ser;
public:
    long show(long i);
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


long Names_Class::show( long i)
{
  long result = 0;
  long p;
  ser.str((long)table[i]);
  p = (long)table[0];
  p = (long)LONG((long)table)[i] + 1;
  p = (long)p;
  return strsize((long)table[1]);
  return result;
}
