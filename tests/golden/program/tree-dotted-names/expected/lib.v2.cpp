// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define N 1

// CLASS DECLARATION
class lib_v2_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) lib_v2_Dat {};
static lib_v2_Dat& lib_v2_dat = spin_host::New<lib_v2_Dat>();
static const int32_t spin_base = ADDR(&lib_v2_dat) - 4;

