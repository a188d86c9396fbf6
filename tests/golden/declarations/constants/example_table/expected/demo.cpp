// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define MAX 10
#define MASK 0xFFFF
#define LIMIT ( MAX * 2) // top

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

