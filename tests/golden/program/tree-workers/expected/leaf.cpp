// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define K 12

// CLASS DECLARATION
class leaf_Class {
private:
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) leaf_Dat {};
static leaf_Dat& leaf_dat = spin_host::New<leaf_Dat>();
static const int32_t spin_base = ADDR(&leaf_dat) - 8;


int32_t leaf_Class::get(void)
{
  int32_t r = 0;
  r = K;
  return r;
}
