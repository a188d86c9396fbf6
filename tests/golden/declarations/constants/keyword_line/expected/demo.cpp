// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define B 2
#define A 1
#define C A
#define Con 7

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

