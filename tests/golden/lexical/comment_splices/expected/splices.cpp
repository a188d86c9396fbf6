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
    long start(void);
};

// DAT VARIABLES
static hub_long d1 = 5 // dat \.
;
static hub_long d2 = 6;


/*
   a doc line \.
*/
long splices_Class::start(void)
{
  long r = 0;
  long x;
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
