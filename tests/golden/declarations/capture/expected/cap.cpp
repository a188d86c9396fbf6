// INCLUDE FILES
#include "spin.h"
#include "gr.h"

// CONSTANTS
#define width_ 4
#define HEIGHT ( width_ + 1)

// CLASS DECLARATION
class cap_Class {
private:
    gr_Class gr;
public:
    long go(void);
};

// DAT VARIABLES
static long main_[2] = {7, width_};
static long other = (long)main_;
static long read_ = 5;


long cap_Class::go(void)
{
  long r = 0;
  r = gr.width(width_) + gr.Height()+ HEIGHT + main_[0];
  r += LONG((long)main_)[0] + LONG((long)main_)[1] + LONG(other)[0];
  r += read_ * 100;
  return r;
}
