// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    long count;
    byte buf [ SIZE ]; // input
    word a , b [ 4 ] , c;
    long total , grid [ SIZE * 2 ]; //grid
    byte flag;
    long tail;
    long Mixed;
    word w;
public:
};

// DAT VARIABLES

