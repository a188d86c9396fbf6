// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    hub_long total , grid [ SIZE * 2 ]; //grid
    hub_long tail;
    hub_long Mixed;
    hub_word a , b [ 4 ] , c;
    hub_word w;
    hub_byte buf [ SIZE ]; // input
    hub_byte flag;
public:
};

// DAT VARIABLES

