/*
 * Exports signed 32-bit constants around the sign bit and declares one method.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_TOP int32_t(0x80000000)
// The unsuffixed literal is unsigned; the cast makes it -1, so comparisons with int32_t stay
// signed.
#define demo_ALL int32_t(0xffffffff)
#define demo_QUAD int32_t(0xc0000000)
#define demo_HUGE int32_t(0xEE6B2800)
#define demo_LARGEST 0x7FFFFFFF
#define demo_SUM int32_t(0x80000000)
#define demo_PRODUCT (-629952480)
#define demo_NEGATED int32_t(0x80000000)
#define demo_SHIFTED ( 3 << 30)
#define demo_NEAR 2147483646
#define demo_LAST 2147483647
#define demo_WRAPS int32_t(0x80000000)
// This is one above the lowest int32_t value.
#define demo_AFTER (-2147483647)

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_demo_H
