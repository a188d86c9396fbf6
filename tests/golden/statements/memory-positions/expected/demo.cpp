// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long a , b;
    hub_word w;
public:
    long f(long p, long i);
    long g(long i);
    long views(long i);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat);


long demo_Class::f( long p,  long i)
{
  long result = 0;
  long x;
  x = (long)&BYTE(p)[i];
  x = (long)&LONG(p)[0] + (long)&WORD(p)[2];
  LONG(p)[i] = 5;
  WORD(p)[i] ++;
  x = BYTE(p)[i] + LONG((long)&a)[1];
  LONG(p)[1] = - LONG(p)[1];
  LONG(p)[1] = 0;
  x = SPIN_TRAP(LONG(p)[i]);
  if (LONG(p)[i] > 1)
  {
    BYTE(p)[1] = WORD((long)&w)[0];
  }
  x = lookup(i, LONG(p)[0], BYTE(p)[1]);
  switch ( LONG(p)[i])
  {
    case 1 : x = 1;
      break;
  }
  LONG(p)[i] |= 3;
  bytemove((long)&BYTE(p)[1], (long)&LONG(p)[2], 4);
  return result;
}

long demo_Class::g( long i)
{
  long result = 0;
  long x;
  LONG(&a)[1] = 5;
  x = WORD(&w)[1] + LONG(&a)[i];
  x = (long)&LONG(&a)[1] + (long)&WORD(&w)[i];
  LONG(&b)[i] ++;
  return result;
}

long demo_Class::views( long i)
{
  long result = 0;
  long x;
  x = BYTE(&a)[1] + WORD(&b)[i] + LONG(&a) + BYTE(&w);
  LONG(&a)[0] = 3;
  return result;
}
