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
static hub_byte zeros[8] = {};
static hub_byte ones[4] = {1, 1, 1, 2};
static hub_word mixed[4] = {5, 0, 0, 7};
// Only the first element is listed; C++ fills the other three with zero.
static hub_long tail[4] = {1};
static hub_long lead[3] = {0, 0, 0};
static hub_byte none = 0;
// Empty braces zero the whole array without listing 4096 values.
static hub_byte big[4096] = {};
static hub_long unknown = 4;
static hub_byte str[5] = {'a', 'b', 'a', 'b', 0};
// N is 3, so both elements are 6.
static hub_long exprs[2] = {N * 2, N * 2};
static hub_byte held[3] = { // zeros, then a comment
    0, 0, 5};
static hub_byte huge = 1;

