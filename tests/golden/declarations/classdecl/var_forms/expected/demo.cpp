// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    hub_byte buf [ SIZE ]; // input
    hub_word a , b [ 4 ] , c;
    hub_long total , grid [ SIZE * 2 ]; //grid
    hub_byte flag;
    hub_long tail;
    hub_long Mixed;
    hub_word w;
public:
};

// DAT VARIABLES

