// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class _2_axis_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) _2_axis_Dat {};
static _2_axis_Dat& _2_axis_dat = spin_host::New<_2_axis_Dat>();
static const int32_t spin_base = ADDR(&_2_axis_dat) - 4;

