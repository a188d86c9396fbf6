// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define Size 4
#define NEG ( - 1)

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
static hub_long vals[7] = {Size * 2, 1 << 4, -Size, 0x10 | 0x1, 7 % 2, DEC(3),
    SHR(16, 2)};
static hub_byte bytes[5] = {(byte)(Size * 100), (byte)NEG, Size + 1, (byte)serial_N,
    (1 + 2) * 3};
static hub_word words[4] = {(word)(serial_N + 1), 1 + (2 << 3), - -1, (word)TRUE};
static hub_long longs[3] = {(long)(int32_t(0x80000000) | 1), serial_N, -(1 == 1)};

