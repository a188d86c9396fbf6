// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long waits(long p, long pin);
    long halt(void);
};

// DAT VARIABLES


long Obj_Class::waits( long p,  long pin)
{
  long result = 0;
  long k;
  while (BYTE(p ++)[0])
  {
  }
  while (!(ina[pin]))
  {
  }
  k = 1;
  do
  {
  }
  while(repeat_from(k, 1, 3, 1));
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

long Obj_Class::halt(void)
{
  long result = 0;
  do
  {
  }
  while (1);
  return result;
}
