// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class a_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) a_Dat {};
static a_Dat& a_dat = spin_host::New<a_Dat>();
static const int32_t spin_base = ADDR(&a_dat);

