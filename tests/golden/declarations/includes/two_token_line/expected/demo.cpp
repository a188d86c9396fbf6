// INCLUDE FILES
#include "spin.h"
#include "numbers.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    numbers_Class num;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;

