// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define PINS 8

// CLASS DECLARATION
class board_v2_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) board_v2_Dat {};
static board_v2_Dat& board_v2_dat = spin_host::New<board_v2_Dat>();
static const int32_t spin_base = ADDR(&board_v2_dat) - 4;

