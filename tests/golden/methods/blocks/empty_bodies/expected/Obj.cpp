// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t waits(int32_t p, int32_t pin);
    int32_t halt(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 12;


int32_t Obj_Class::waits( int32_t p,  int32_t pin)
{
  int32_t result = 0;
  int32_t k;
  // The increment also happens on the read that finds the zero, so p ends one past it: "ab" at 100
  // returns 103.
  while (BYTE(p ++)[0])
  {
  }
  // Busy-waits until the pin reads nonzero; there is no timeout.
  while (!(ina[pin]))
  {
  }
  k = 1;
  do
  {
  }
  while(repeat_from(k, 1, 3, 1));
  // Counts down from 4 to 0, giving four empty passes.
  for (uint32_t repeat_count =  4; repeat_count != 0; repeat_count--)
  {
  }
  do
  {
  }
  while (!(k));
  if (k)
  {
  }
  else
  {
    k = 1;
  }
  switch ( k)
  {
    case 1 :
      break;
    case 2 : k = 0;
      break;
  }
  return p;
}

int32_t Obj_Class::halt(void)
{
  int32_t result = 0;
  // The condition is constant, so a call to halt does not come back.
  do
  {
  }
  while (1);
  return result;
}
