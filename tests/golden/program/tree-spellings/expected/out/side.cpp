// INCLUDE FILES
#include "spin.h"
#include "parts/shared.h"

// CONSTANTS

// CLASS DECLARATION
class side_Class {
private:
    shared_Class s;
public:
    long value(void);
};

// DAT VARIABLES


long side_Class::value(void)
{
  long result = 0;
  return s.bump()+ 40;
  return result;
}
