// INCLUDE FILES
#include "spin.h"
#include "parts/shared.h"
#include "leaf.h"

// CONSTANTS

// CLASS DECLARATION
class Right_Class {
private:
    shared_Class s;
    leaf_Class t;
public:
    long value(void);
};

// DAT VARIABLES


long Right_Class::value(void)
{
  long result = 0;
  return SPIN_SEQ(SPIN_ADD, { s.one(), t.two() });
  return result;
}
