// INCLUDE FILES
#include "spin.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    Serial_Class ser;
public:
    int32_t run(int32_t x);
    int32_t plain(int32_t x);
    int32_t glued(int32_t x);
};

// DAT VARIABLES
struct alignas(4) Names_Dat {};
static Names_Dat& Names_dat = spin_host::New<Names_Dat>();
static const int32_t spin_base = ADDR(&Names_dat) - 20;


int32_t Names_Class::run(int32_t spin_param0)
{
  // Nine slots: r, x, new_, char_, time_, then four for buf.
  spin_rt::Frame<9> spin_frame = {0, spin_param0};
  [[maybe_unused]] int32_t (&r)[9] = reinterpret_cast<int32_t (&)[9]>(spin_frame[0]);
  [[maybe_unused]] int32_t (&x)[8] = reinterpret_cast<int32_t (&)[8]>(spin_frame[1]);
  // new and char are C++ keywords, hence the trailing underscore.
  [[maybe_unused]] int32_t (&new_)[7] = reinterpret_cast<int32_t (&)[7]>(spin_frame[2]);
  [[maybe_unused]] int32_t (&char_)[6] = reinterpret_cast<int32_t (&)[6]>(spin_frame[3]);
  [[maybe_unused]] int32_t (&time_)[5] = reinterpret_cast<int32_t (&)[5]>(spin_frame[4]);
  [[maybe_unused]] int32_t (&buf)[4] = reinterpret_cast<int32_t (&)[4]>(spin_frame[5]);
  new_[0]= Serial_BAUD * 2;
  // The braced list runs delete_ before time_; a plain + would leave the order of the two calls
  // open.
  char_[0]= SPIN_SEQ(SPIN_ADD, { ser.delete_(), ser.time_(new_[0]) });
  // Stores the address of char_, not its value.
  time_[0]= ADDR(char_);
  new_[0] = 0;
  do
  {
    // new_ is reused as the index here and runs from 0 to 3, filling the four longs of buf.
    buf[new_[0]] = char_[0];
  }
  while(repeat_from(new_[0], 0, 3, 1));
  r[0]= time_[0];
  r[0]+= x[0];
  return r[0];
}

int32_t Names_Class::plain( int32_t x)
{
  int32_t result = 0;
  // no return name here
  result = x + Serial_BAUD;
  // Adds one to the sum, so x = 1 returns Serial_BAUD + 2.
  result ++;
  return result;
}

int32_t Names_Class::glued( int32_t x)
{
  int32_t ok = 0;
  ok = x;
  return ok;
}
