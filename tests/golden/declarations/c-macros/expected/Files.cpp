// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define EOF_ 300

// CLASS DECLARATION
class Files_Class {
private:
    hub_byte NULL_;
public:
    long store(long v);
    long step(long stdout_);
    long marker(void);
};

// DAT VARIABLES
struct alignas(4) Files_Dat {
    hub_long NULL_mark = EOF_;
};
static Files_Dat& Files_dat = spin_host::New<Files_Dat>();
static const int32_t spin_base = ADDR(&Files_dat);
[[maybe_unused]] static hub_long& NULL_mark = Files_dat.NULL_mark;


// Names that the C library defines as macros: a constant, a VAR byte, a
// parameter of one method and a local of another, a DAT label.
long Files_Class::store( long v)
{
  long result = 0;
  NULL_ = EOF_ + v;
  return NULL_;
}

long Files_Class::step( long stdout_)
{
  long result = 0;
  long stdin_;
  stdin_ = stdout_ + 1;
  return stdin_;
}

long Files_Class::marker(void)
{
  long result = 0;
  return NULL_mark;
}
