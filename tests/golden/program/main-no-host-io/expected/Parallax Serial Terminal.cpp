// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Parallax_Serial_Terminal_Class {
private:
public:
    int32_t Start(int32_t baud);
    int32_t Str(int32_t p);
};

// DAT VARIABLES


int32_t Parallax_Serial_Terminal_Class::Start( int32_t baud)
{
  int32_t result = 0;
  return result;
}

int32_t Parallax_Serial_Terminal_Class::Str( int32_t p)
{
  int32_t result = 0;
  return result;
}
