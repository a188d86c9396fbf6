// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    hub_long total; hub_longs<SIZE * 2> grid; //grid
    hub_long tail;
    hub_long Mixed;
    hub_long mark[0]; // a place, no room
    hub_word a; hub_words<4> b; hub_word c;
    hub_word w;
    hub_bytes<SIZE> buf; // input
    hub_byte flag;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

