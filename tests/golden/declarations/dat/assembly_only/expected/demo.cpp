// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
//         org 0
static hub_long init[1] = {0};
// init
static hub_long entry[1] = {0};
// entry   mov t1, par
static hub_long loop[1] = {0};
// loop    rdlong t1, t1 wz
//   if_z  jmp #loop
//         jmp #entry
// ENTRY   nop                ' a second entry is declared once
static hub_long t1[1] = {0};
// t1      res 1
//         fit

