// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define A 1 // one
#define B ( A + 1) //plain
#define C 0x10 //
#define D // nothing
#define F 6

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

