// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t power(int32_t i);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<4> spin_dat0 = {1, 10, 100, 1000,  // still before the label
    };
    hub_word spin_dat1 = 7 // another size
    ;
    hub_long table = 10000;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_long& table = demo_dat.table;


// Data before the first label is part of the image: a table of powers whose
// label stands at its end, read with negative indexes.
int32_t demo_Class::power( int32_t i)
{
  int32_t result = 0;
  return LONG(ADDR(&table))[i - 4];
  return result;
}
