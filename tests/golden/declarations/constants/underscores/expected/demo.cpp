// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define BIG 1000000
#define HEX 0x7FFFFFFF
#define HALF 1.5
#define MIX 10.25
#define SUM ( 1000 + 0xFF)
#define _private 3
#define USE ( _private * 2)

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES

