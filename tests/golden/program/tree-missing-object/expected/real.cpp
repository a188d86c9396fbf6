// INCLUDE FILES
#include "spin.h"
#include "phantom.h"

// CONSTANTS

// CLASS DECLARATION
class real_Class {
private:
    phantom_Class g;
public:
    int32_t x(void);
};

// DAT VARIABLES


int32_t real_Class::x(void)
{
  int32_t result = 0;
  return 5;
  return result;
}
