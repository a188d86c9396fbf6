// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define K 0x1234

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
static hub_byte tbl[5] = {0xAA, 0xBB, 0xCC, 0xDD, 0x0};
static hub_byte longs[5] = {1, 0xFE, 0xFF, 0xFF, 0xFF};
// Low byte first: 0x34 and 0x12 are the halves of K, and serial_N is split the same way by the
// cast and the shift.
static hub_byte named[4] = {0x34, 0x12, (byte)serial_N, (byte)(serial_N >> 8)};
static hub_word wide[4] = {1, 0x3344, 0x1122, 7};
static hub_long narrow[3] = {1, 2, 3};
static hub_byte chars[4] = {0x61, 0x0, 0x62, 0x0};
static hub_byte line[2] = {(byte)0x1234, 5};

