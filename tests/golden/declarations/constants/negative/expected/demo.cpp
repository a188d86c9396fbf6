// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define NEG ( - 1)
#define LOW ( - 0x10)
#define DIFF ( 5 - NEG)
#define BACK ( - NEG)

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

