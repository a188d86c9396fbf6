// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class own_Class {
private:
public:
    long run(void);
};

// DAT VARIABLES


long own_Class::run(void)
{
  long result = 0;
  return result;
}
