// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long a , b;
    hub_word w;
public:
    int32_t f(int32_t p, int32_t i);
    int32_t g(int32_t i);
    int32_t views(int32_t i);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 16;


int32_t demo_Class::f( int32_t p,  int32_t i)
{
  int32_t result = 0;
  int32_t x;
  // Only the address is formed, p + i; no byte is read.
  x = &BYTE(p)[i];
  // The index is scaled by the element's width: p + 0 plus p + 4.
  x = &LONG(p)[0] + &WORD(p)[2];
  LONG(p)[i] = 5;
  WORD(p)[i] ++;
  // Index 1 past a reaches b, the next hub long declared.
  x = BYTE(p)[i] + LONG(ADDR(&a))[1];
  LONG(p)[1] = - LONG(p)[1];
  LONG(p)[1] = 0;
  x = SPIN_TRAP(LONG(p)[i]);
  if (LONG(p)[i] > 1)
  {
    BYTE(p)[1] = WORD(ADDR(&w))[0];
  }
  x = lookup(i, LONG(p)[0], BYTE(p)[1]);
  switch ( LONG(p)[i])
  {
    case 1 : x = 1;
      break;
  }
  LONG(p)[i] |= 3;
  // Copies four bytes from p + 8 to p + 1, as the first index counts bytes and the second longs.
  bytemove(&BYTE(p)[1], &LONG(p)[2], 4);
  return result;
}

int32_t demo_Class::g( int32_t i)
{
  int32_t result = 0;
  int32_t x;
  // Writes b through a's address, so a and b must stay next to each other in this order.
  LONG(ADDR(&a))[1] = 5;
  x = WORD(ADDR(&w))[1] + LONG(ADDR(&a))[i];
  x = &LONG(ADDR(&a))[1] + &WORD(ADDR(&w))[i];
  LONG(ADDR(&b))[i] ++;
  return result;
}

int32_t demo_Class::views( int32_t i)
{
  int32_t result = 0;
  int32_t x;
  // The hub is little-endian: byte 1 of a is its bits 8 to 15, and with i = 1 the word is the
  // upper half of b.
  x = BYTE(ADDR(&a))[1] + WORD(ADDR(&b))[i] + LONG(ADDR(&a)) + BYTE(ADDR(&w));
  LONG(ADDR(&a))[0] = 3;
  return result;
}
