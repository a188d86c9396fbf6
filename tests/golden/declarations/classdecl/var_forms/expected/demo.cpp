// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    long count;
    long total , grid [ SIZE * 2 ]; //grid
    long tail;
    long Mixed;
    word a , b [ 4 ] , c;
    word w;
    byte buf [ SIZE ]; // input
    byte flag;
public:
};

// DAT VARIABLES

