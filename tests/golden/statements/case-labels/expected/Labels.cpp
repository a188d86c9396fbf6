// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define LOW 10
#define HIGH 19

// CLASS DECLARATION
class Labels_Class {
private:
public:
    int32_t classify(int32_t n);
    int32_t tail(int32_t n);
};

// DAT VARIABLES
struct alignas(4) Labels_Dat {};
static Labels_Dat& Labels_dat = spin_host::New<Labels_Dat>();
static const int32_t spin_base = ADDR(&Labels_dat) - 12;


int32_t Labels_Class::classify( int32_t n)
{
  int32_t kind = 0;
  switch ( n)
  {
    case 1 : case 3 : case 5 : kind = 1;
      break;
    case 2 : case 4 :
    {
      kind = 2;
      break;
    }
    case 6 ... 9 : kind = 3;
    {
      // n is added to the 3 set above, so n = 7 yields 10.
      kind += n;
      break;
    }
    // Covers 10 to 19 and 30; no other label may fall in there, since a switch rejects duplicates.
    case LOW ... HIGH : case 30 : kind = 4; // teens
      break;
    case 0x20 ... 0x2F :
    {
      kind = 5;
      break;
    }
    // With HIGH at 19 this spans 60 to 62 and moves whenever HIGH changes.
    case HIGH + 41 ... HIGH + 43 : kind = 6;
      break;
    default : kind = 0;
      break;
  }
  return kind;
}

int32_t Labels_Class::tail( int32_t n)
{
  int32_t result = 0;
  // There is no default: a value outside 0 to 2 keeps the initial result of 0.
  switch ( n)
  {
    case 0 : result = 1;
      break;
    case 1 ... 2 : result = 2;
      break;
  }
  return result;
}
