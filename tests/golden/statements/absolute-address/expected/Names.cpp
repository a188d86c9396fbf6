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
struct alignas(4) Names_Dat {
    // Offsets from spin_base, not addresses: the data starts at 12 and table takes 8 bytes, so one
    // sits at 20 and two at 24. Reordering or resizing the fields means redoing these numbers.
    hub_longs<2> table = {20, 24};
    hub_bytes<4> one = {'o', 'n', 'e', 0};
    hub_bytes<4> two = {'t', 'w', 'o', 0};
};
static Names_Dat& Names_dat = spin_host::New<Names_Dat>();
static const int32_t spin_base = ADDR(&Names_dat) - 12;
[[maybe_unused]] static hub_longs<2>& table = Names_dat.table;
[[maybe_unused]] static hub_bytes<4>& one = Names_dat.one;
[[maybe_unused]] static hub_bytes<4>& two = Names_dat.two;


int32_t Names_Class::show( int32_t i)
{
  int32_t result = 0;
  int32_t p;
  // i must be 0 or 1, as table has two entries.
  ser.str((spin_base + (table[i])));
  p = (spin_base + (table[0]));
  p = (spin_base + (LONG(ADDR(table))[i])) + 1;
  p = (spin_base + (p));
  // Entry 1 leads to two, so the length is 3, terminator excluded.
  return strsize((spin_base + (table[1])));
  return result;
}
