// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class a_b_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) a_b_Dat {};
static a_b_Dat& a_b_dat = spin_host::New<a_b_Dat>();
static const int32_t spin_base = ADDR(&a_b_dat) - 4;

