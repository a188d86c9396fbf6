// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t loops(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 8;


int32_t Obj_Class::loops(void)
{
  int32_t result = 0;
  int32_t i;
  // The negated test repeats until i exceeds 5, and the body runs at least once.
  do
  {
    i ++;
  }
  while (!(i > 5));
  // i is above 5 on entry, so this counts down and stops at exactly 0.
  do
  {
    i --;
  }
  while (i > 0);
  // This loop has no exit, so the statements after it are not reached.
  do
  {
    i ++;
  }
  while (1);
  i = 0;
  do
  {
    do
    {
      i ++;
    }
    while (1);
  }
  while (!(i == 3));
  do
  {
    do
    {
      i ++;
    }
    while (1);
  }
  while (i < 9);
  do
  {
    i ++;
  }
  while (1);
  return result;
}
