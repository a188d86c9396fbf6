// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define IDLE 0
#define RUN 1
#define STOP 2
#define A 10
#define B 12
#define C 99
#define D 13 // a step and a definition
#define E 14
#define F 15
#define G 100
#define NEG (-1)
#define ZERO 0
#define H 1
#define I 4
#define J 0
#define K 1
#define L 5
#define Z 0

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

