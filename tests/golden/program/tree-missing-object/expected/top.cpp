// INCLUDE FILES
#include "spin.h"
#include "ghost.h"
#include "real.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    ghost_Class a;
    real_Class b;
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 16;


int32_t top_Class::go(void)
{
  int32_t result = 0;
  // Passes on what real_Class::x gives, so go returns 5; the ghost_Class member is not called on
  // the way.
  return b.x();
  return result;
}
