// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define A 1 // con \.
#define B 2 // blanks after \.
#define C 3 // trigraph ??/.

// CLASS DECLARATION
class splices_Class {
private:
    hub_long v; // var \.
    hub_long w;
public:
    int32_t start(void);
};

// DAT VARIABLES
struct alignas(4) splices_Dat {
    hub_long d1 = 5 // dat \.
    ;
    hub_long d2 = 6;
};
static splices_Dat& splices_dat = spin_host::New<splices_Dat>();
static const int32_t spin_base = ADDR(&splices_dat) - 8;
[[maybe_unused]] static hub_long& d1 = splices_dat.d1;
[[maybe_unused]] static hub_long& d2 = splices_dat.d2;


/*
   a doc line \.
*/
int32_t splices_Class::start(void)
{
  int32_t r = 0;
  int32_t x;
  // header \.
// doc \.
  x = 1; // code \.
  x += 10;
  // brace \.
  x += 100;
/*
/ x += 1000 / * 
*/
  x += 10000;
  r = x + A + B + C + d1 + d2 + v + w; // last \.
  return r;
}
