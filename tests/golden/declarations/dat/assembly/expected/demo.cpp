// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define PIN 16

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long table[2] = {1, 2};
//         org     0
static hub_long entry[1] = {0};
// entry   mov     dira, pinmask
// :loop   xor     outa, pinmask       ' toggle
//         if_nc   jmp #:loop
//         Djnz    count, #:loop wz, wc
//         jmp     #entry
//         long    7                   ' data after the code
static hub_long pinmask = DEC(PIN);
static hub_long count = 0;
static hub_long buffer[1] = {0};
// buffer  res     16
static hub_long tmp[1] = {0};
// tmp     res     1
// mov tmp, par
static hub_long start[1] = {0};
// start
//         rdlong  tmp, par
// :loop   wrlong  tmp, par nr
static hub_byte name[3] = {'a', 'b', 0};
//         fit     496

