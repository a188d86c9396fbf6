// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define _clkmode ( XTAL1 + PLL16X)
#define _xinfreq 5000000
#define SH SHR(0xF0, 4)
#define SA SAR(-16, 2)
#define MASK DEC(5)
#define TOP ENC(MASK)
#define MOD ( 10 % 3)
// LIMIT is defined only on the next line; that works because a macro body is expanded where BIG is
// used.
#define BIG LIM_MIN(LIMIT + 1, 5)
#define LIMIT 3
#define ROT ( ROR(1, 1) + 2)
// The inner parentheses matter: + binds tighter than << in C++, so 1 + 2 << 3 would give 24
// instead of 17.
#define PREC ( 1 + ( 2 << 3 ))
#define BITS ( 3 * ( 6 & 5 ))
#define NOT_ ( ~ MASK)
// A C++ comparison yields 1 when true; the minus makes it -1, all bits set.
#define SAME ( - ( LIMIT == 3 ))
#define NE ( - ( 1 != 2 ))
#define BOTH ( - ( SAME && NE ))
#define ON TRUE
#define OFF FALSE
#define OC serial_BAUD
#define SQ SQRT(16)
#define WRAP ( 1 + ( 2 ))
#define REV0 0
#define REVW (-16777216)
#define MH 0
#define MHS 2
#define SQN 0
#define KEEP ( MULHIGH(5, 3) + ( REV(1, 4) ))
#define PART ( serial_BAUD + ( 0 ))
#define SHO ( 1 << ( serial_BAUD & 31 ))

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

