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
    long go(void);
};

// DAT VARIABLES


long top_Class::go(void)
{
  long result = 0;
  return result;
}
