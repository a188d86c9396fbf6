// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define TOP int32_t(0x80000000)
#define ALL int32_t(0xffffffff)
#define QUAD int32_t(0xc0000000)
// The pattern is 4000000000 when unsigned; as int32_t it is 4000000000 - 4294967296 = -294967296.
#define HUGE int32_t(0xEE6B2800)
#define LARGEST 0x7FFFFFFF
#define SUM int32_t(0x80000000)
#define PRODUCT (-629952480)
#define NEGATED int32_t(0x80000000)
#define SHIFTED ( 3 << 30)
#define NEAR 2147483646
#define LAST 2147483647
#define WRAPS int32_t(0x80000000)
#define AFTER (-2147483647)

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;


/*
   below bit 31 they stay as written. 
*/
int32_t demo_Class::main(void)
{
  int32_t result = 0;
  int32_t x;
  // The cast makes this -7, and C++ remainder takes the sign of the dividend, so x is -3.
  x = int32_t(0xFFFFFFF9) % 4;
  x = int32_t(0x80000001) / 3;
  x = int32_t(0x80000000) | 1;
  // This adds -1294967296 and 2147483647, giving 852516351 without overflow.
  x = int32_t(0xB2D05E00) + 0x7FFFFFFF;
  x = int32_t(0x80000000);
  x = 2147483647;
  // x holds 2147483647 here, so the sum is -1.
  x = int32_t(0x80000000) + x;
  x = x + (-629952480);
  x = int32_t(0x80000000);
  switch ( x)
  {
    // The range runs from -65536 to -1 and relies on the GNU case-range extension. x is the lowest
    // int32_t here, so it does not match.
    case int32_t(0xFFFF0000) ... int32_t(0xFFFFFFFF) : x = - 1;
      break;
  }
  // The minus turns a true comparison, 1 in C++, into -1. Nothing is below TOP, so this returns 0.
  return - (x < TOP);
  return result;
}
