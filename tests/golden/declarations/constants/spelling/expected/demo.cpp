// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define Max 10
#define LIMIT ( Max + Max)
#define COMBO ( Max + Other)

// CLASS DECLARATION
class demo_Class {
private:
    hub_byte buf [ Max ] , tmp [ Max + 1 ];
public:
};

// DAT VARIABLES

