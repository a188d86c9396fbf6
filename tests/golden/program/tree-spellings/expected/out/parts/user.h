/*
 * Declares user_Class, which combines its own counter with the fixed value from Serial_Class.
 */
#ifndef SPINXLAT_OBJ_user_H
#define SPINXLAT_OBJ_user_H

#include "spin.h"
#include "shared.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class user_Class {
private:
    shared_Class s;
    Serial_Class k;
public:
    int32_t value(void);
};

#endif  // SPINXLAT_OBJ_user_H
