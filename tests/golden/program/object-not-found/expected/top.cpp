// INCLUDE FILES
#include "spin.h"
#include "nowhere.h"
#include "sub/none.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    nowhere_Class a;
    none_Class b;
public:
    int32_t go(void);
};

// DAT VARIABLES


int32_t top_Class::go(void)
{
  int32_t result = 0;
  return result;
}
