// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define MASK 0xa5
#define QUAD 0xe4
#define NONE 0x0
#define LETTER 'A'
#define PAIR 'A', 'B'
#define QUOTE '\''
#define BITS ( 0x1 | 0x01)
#define ZERO 0x0 // nothing set

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

