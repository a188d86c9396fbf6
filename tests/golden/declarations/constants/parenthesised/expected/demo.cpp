// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define W 640
#define H 480
#define AREA ( ( W + 2 ) * ( H - 1 ))
#define ONE ( ( 1 ))
#define TWO ( ( ( 2 ) ))

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

