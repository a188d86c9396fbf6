// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define TICKS ( 10 + 1)

// CLASS DECLARATION
class Timer_Class {
private:
public:
    int32_t scaled(int32_t n);
    int32_t twice(int32_t n);
};

// DAT VARIABLES
struct alignas(4) Timer_Dat {};
static Timer_Dat& Timer_dat = spin_host::New<Timer_Dat>();
static const int32_t spin_base = ADDR(&Timer_dat) - 12;


/*
  Timer v2
  {{ history: "{{" inside a doc comment is text, and so is a lone "{"
*/
  // a doc comment { in a line 
// {{ 
int32_t Timer_Class::scaled( int32_t n)
{
  int32_t result = 0;
  return n * TICKS;
}

// an ordinary comment {nests} and {{ this }} nests too 
int32_t Timer_Class::twice( int32_t n)
{
  int32_t result = 0;
  return n * 2;
  return result;
}
