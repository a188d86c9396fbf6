// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define X 1

// CLASS DECLARATION
class quiet_Class {
private:
    int32_t hidden(void);
public:
};

// DAT VARIABLES
struct alignas(4) quiet_Dat {};
static quiet_Dat& quiet_dat = spin_host::New<quiet_Dat>();
static const int32_t spin_base = ADDR(&quiet_dat) - 8;


// Returns 1 through X. It is private in a class without public methods, so outside code cannot
// call it.
int32_t quiet_Class::hidden(void)
{
  int32_t result = 0;
  return X;
  return result;
}
