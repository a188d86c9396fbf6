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


long Names_Class::run( long x)
{
  long r = 0;
  long new_, char_, time_, buf[4];
  new_ = Serial_BAUD * 2;
  char_ = ser.delete_()+ ser.time_(new_);
  time_ = (long)&char_;
  new_ = 0;
  do
  {
    buf[new_] = char_;
  }
  while(repeat_from(new_, 0, 3, 1));
  r = time_;
  r += x;
  return r;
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
