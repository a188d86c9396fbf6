// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class onlylib2_Class {
private:
public:
    long which(void);
};

// DAT VARIABLES


long onlylib2_Class::which(void)
{
  long result = 0;
  return 10000;
  return result;
}
