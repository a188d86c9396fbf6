/*
 * Offers constants built from many operators, some already reduced to numbers and others left as
 * expressions, beside a class holding one serial_Class.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo__clkmode ( XTAL1 + PLL16X)
#define demo__xinfreq 5000000
#define demo_SH SHR(0xF0, 4)
#define demo_SA SAR(-16, 2)
#define demo_MASK DEC(5)
#define demo_TOP ENC(demo_MASK)
#define demo_MOD ( 10 % 3)
#define demo_BIG LIM_MIN(demo_LIMIT + 1, 5)
#define demo_LIMIT 3
#define demo_ROT ( ROR(1, 1) + 2)
#define demo_PREC ( 1 + ( 2 << 3 ))
// 6 & 5 is 4, giving 12; without the inner parentheses 18 & 5 would give 0.
#define demo_BITS ( 3 * ( 6 & 5 ))
#define demo_NOT_ ( ~ demo_MASK)
#define demo_SAME ( - ( demo_LIMIT == 3 ))
#define demo_NE ( - ( 1 != 2 ))
#define demo_BOTH ( - ( demo_SAME && demo_NE ))
#define demo_ON TRUE
#define demo_OFF FALSE
#define demo_OC serial_BAUD
#define demo_SQ SQRT(16)
#define demo_WRAP ( 1 + ( 2 ))
#define demo_REV0 0
#define demo_REVW (-16777216)
#define demo_MH 0
#define demo_MHS 2
#define demo_SQN 0
#define demo_KEEP ( MULHIGH(5, 3) + ( REV(1, 4) ))
#define demo_PART ( serial_BAUD + ( 0 ))
// Masking keeps the count within 0 to 31, since shifting a 32-bit int by 32 or more is undefined.
#define demo_SHO ( 1 << ( serial_BAUD & 31 ))

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
