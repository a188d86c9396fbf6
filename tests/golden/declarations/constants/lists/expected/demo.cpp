// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define X 1
#define Y 2
#define Z ( X + Y) // three
#define P 5
#define Q 6
#define R 8
#define FIRST 5
#define STEP 2
// Expands to two comma-separated items, so it suits an initialiser list, not a place that needs
// one value.
#define PAIR 'A', 'B'
#define SOLO 'C'
#define S serial_BASE
// The parentheses keep the sum whole when T stands beside a tighter operator, as in T * 2.
#define T ( serial_BASE + 1)
#define U ( serial_BASE + serial_WIDTH + 1)

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;

