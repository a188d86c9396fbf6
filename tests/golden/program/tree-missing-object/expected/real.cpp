// INCLUDE FILES
#include "spin.h"
#include "phantom.h"

// CONSTANTS

// CLASS DECLARATION
class real_Class {
private:
    phantom_Class g;
public:
    long x(void);
};

// DAT VARIABLES


long real_Class::x(void)
{
  long result = 0;
  return 5;
  return result;
}
