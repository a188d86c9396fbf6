// INCLUDE FILES
#include "spin.h"
#include "shared.h"

// CONSTANTS

// CLASS DECLARATION
class left_Class {
private:
    shared_Class s;
public:
    long value(void);
};

// DAT VARIABLES
struct alignas(4) left_Dat {};
static left_Dat& left_dat = spin_host::New<left_Dat>();
static const int32_t spin_base = ADDR(&left_dat);


long left_Class::value(void)
{
  long result = 0;
  return s.one();
  return result;
}
