// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define EOF_ 300

// CLASS DECLARATION
class Files_Class {
private:
    hub_byte NULL_;
public:
    int32_t store(int32_t v);
    int32_t step(int32_t stdout_);
    int32_t marker(void);
};

// DAT VARIABLES
struct alignas(4) Files_Dat {
    hub_long NULL_mark = EOF_;
};
static Files_Dat& Files_dat = spin_host::New<Files_Dat>();
static const int32_t spin_base = ADDR(&Files_dat) - 16;
[[maybe_unused]] static hub_long& NULL_mark = Files_dat.NULL_mark;


// Names that the C library defines as macros: a constant, a VAR byte, a
// parameter of one method and a local of another, a DAT label.
int32_t Files_Class::store( int32_t v)
{
  int32_t result = 0;
  NULL_ = EOF_ + v;
  return NULL_;
}

int32_t Files_Class::step( int32_t stdout_)
{
  int32_t result = 0;
  int32_t stdin_;
  stdin_ = stdout_ + 1;
  return stdin_;
}

int32_t Files_Class::marker(void)
{
  int32_t result = 0;
  return NULL_mark;
}
