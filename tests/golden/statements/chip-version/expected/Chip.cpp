// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Chip_Class {
private:
public:
    long check(void);
    long version(void);
};

// DAT VARIABLES


// The chip's version number, written in any letter case, in a test and as a value.
long Chip_Class::check(void)
{
  long ok = 0;
  ok = (- (chipver()== 1));
  if (chipver()!= 1)
  {
    spin_abort(0);
  }
  return ok;
}

long Chip_Class::version(void)
{
  long result = 0;
  return chipver()+ 0;
  return result;
}
