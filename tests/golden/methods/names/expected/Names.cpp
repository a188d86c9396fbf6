// INCLUDE FILES
#include "spin.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    Serial_Class ser;
public:
    long run(long x);
    long plain(long x);
    long glued(long x);
};

// DAT VARIABLES
struct alignas(4) Names_Dat {};
static Names_Dat& Names_dat = spin_host::New<Names_Dat>();
static const int32_t spin_base = ADDR(&Names_dat);


long Names_Class::run(long spin_param0)
{
  long spin_frame[9] = {0, spin_param0};
  [[maybe_unused]] long (&r)[9] = reinterpret_cast<long (&)[9]>(spin_frame[0]);
  [[maybe_unused]] long (&x)[8] = reinterpret_cast<long (&)[8]>(spin_frame[1]);
  [[maybe_unused]] long (&new_)[7] = reinterpret_cast<long (&)[7]>(spin_frame[2]);
  [[maybe_unused]] long (&char_)[6] = reinterpret_cast<long (&)[6]>(spin_frame[3]);
  [[maybe_unused]] long (&time_)[5] = reinterpret_cast<long (&)[5]>(spin_frame[4]);
  [[maybe_unused]] long (&buf)[4] = reinterpret_cast<long (&)[4]>(spin_frame[5]);
  new_[0]= Serial_BAUD * 2;
  char_[0]= SPIN_SEQ(SPIN_ADD, { ser.delete_(), ser.time_(new_[0]) });
  time_[0]= (long)char_;
  new_[0] = 0;
  do
  {
    buf[new_[0]] = char_[0];
  }
  while(repeat_from(new_[0], 0, 3, 1));
  r[0]= time_[0];
  r[0]+= x[0];
  return r[0];
}

long Names_Class::plain( long x)
{
  long result = 0;
  // no return name here
  result = x + Serial_BAUD;
  result ++;
  return result;
}

long Names_Class::glued( long x)
{
  long ok = 0;
  ok = x;
  return ok;
}
