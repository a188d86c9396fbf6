// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define LINES 3

// CLASS DECLARATION
class notes_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) notes_Dat {};
static notes_Dat& notes_dat = spin_host::New<notes_Dat>();
static const int32_t spin_base = ADDR(&notes_dat) - 4;

