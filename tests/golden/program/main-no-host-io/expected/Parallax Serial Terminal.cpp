// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Parallax_Serial_Terminal_Class {
private:
public:
    long Start(long baud);
    long Str(long p);
};

// DAT VARIABLES


long Parallax_Serial_Terminal_Class::Start( long baud)
{
  long result = 0;
  return result;
}

long Parallax_Serial_Terminal_Class::Str( long p)
{
  long result = 0;
  return result;
}
