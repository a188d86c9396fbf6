// INCLUDE FILES
#include "spin.h"
#include "parts/left.h"
#include "Right.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    left_Class left;
    Right_Class right;
    left_Class again;
public:
    long go(void);
};

// DAT VARIABLES


long top_Class::go(void)
{
  long result = 0;
  return SPIN_SEQ(SPIN_ADD, { left.value(), right.value() });
  return result;
}
