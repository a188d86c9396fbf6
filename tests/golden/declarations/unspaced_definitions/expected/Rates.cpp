// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define rate 5
#define mode ( XTAL1 + PLL16X)
#define size ( rate * 2)

// CLASS DECLARATION
class Rates_Class {
private:
public:
    int32_t values(void);
    int32_t clock_(void);
};

// DAT VARIABLES
struct alignas(4) Rates_Dat {};
static Rates_Dat& Rates_dat = spin_host::New<Rates_Dat>();
static const int32_t spin_base = ADDR(&Rates_dat) - 12;


// CON definitions written without blanks around "=".
int32_t Rates_Class::values(void)
{
  int32_t result = 0;
  return rate + size * 100;
}

int32_t Rates_Class::clock_(void)
{
  int32_t result = 0;
  return mode;
  return result;
}
