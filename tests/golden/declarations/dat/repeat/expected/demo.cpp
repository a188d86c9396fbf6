// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define N 3

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
static byte zeros[8] = {};
static byte ones[4] = {1, 1, 1, 2};
static word mixed[4] = {5, 0, 0, 7};
static long tail[4] = {1};
static long lead[3] = {0, 0, 0};
static byte none = 0;
static byte big[4096] = {};
static long unknown = 4;
static byte str[5] = {'a', 'b', 'a', 'b', 0};
static long exprs[2] = {N * 2, N * 2};
static byte held[3] = { // zeros, then a comment
    0, 0, 5};
static byte huge = 1;

