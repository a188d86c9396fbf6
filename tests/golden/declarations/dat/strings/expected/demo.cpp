// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static byte msg[8] = {'H', 'e', 'l', 'l', 'o', 13, 10, 0};
static byte one = 'A';
static byte empty = 0;
static byte pair[2] = {'a', 'b'};
static byte quote[4] = {'i', 't', '\'', 's'};
static byte bs[3] = {'a', '\\', 'b'};
static byte text[20] = {'T', 'h', 'e', ' ', 'q', 'u', 'i', 'c', 'k', ' ', 'b', 'r', 'o', 'w', 'n', ' ', 'f', 'o', 'x',
    0};

