// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class leaf_Class {
private:
public:
    int32_t two(void);
};

// DAT VARIABLES
struct alignas(4) leaf_Dat {};
static leaf_Dat& leaf_dat = spin_host::New<leaf_Dat>();
static const int32_t spin_base = ADDR(&leaf_dat) - 8;


int32_t leaf_Class::two(void)
{
  int32_t result = 0;
  return 2;
  return result;
}
