// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_byte msg[8] = {'H', 'e', 'l', 'l', 'o', 13, 10, 0};
static hub_byte one = 'A';
static hub_byte empty = 0;
// There is no closing 0 here, so a reader must go by the length of 2 rather than look for a
// terminator.
static hub_byte pair[2] = {'a', 'b'};
static hub_byte quote[4] = {'i', 't', '\'', 's'};
static hub_byte bs[3] = {'a', '\\', 'b'};
// Twenty elements: 19 characters and the closing 0.
static hub_byte text[20] = {'T', 'h', 'e', ' ', 'q', 'u', 'i', 'c', 'k', ' ', 'b', 'r', 'o', 'w', 'n', ' ', 'f', 'o', 'x',
    0};

