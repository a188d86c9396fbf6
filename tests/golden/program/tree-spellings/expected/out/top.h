/*
 * Declares top_Class, whose main adds up its five children; the shared_Class counters in u, s, t
 * and side are separate instances.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "parts/user.h"
#include "parts/shared.h"
#include "Serial.h"
#include "side.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    user_Class u;
    shared_Class s;
    shared_Class t;
    Serial_Class k;
    side_Class side;
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_top_H
