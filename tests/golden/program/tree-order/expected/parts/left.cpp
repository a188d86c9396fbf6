// INCLUDE FILES
#include "spin.h"
#include "shared.h"

// CONSTANTS

// CLASS DECLARATION
class left_Class {
private:
    shared_Class s;
public:
    int32_t value(void);
};

// DAT VARIABLES
struct alignas(4) left_Dat {};
static left_Dat& left_dat = spin_host::New<left_Dat>();
static const int32_t spin_base = ADDR(&left_dat) - 12;


int32_t left_Class::value(void)
{
  int32_t result = 0;
  // Adds nothing of its own: the value is whatever the shared_Class child returns, which is 1 in
  // this tree.
  return s.one();
  return result;
}
