// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define N 2

// CLASS DECLARATION
class demo_Class {
private:
    hub_long rx_pin , tx_pin;
    serial_Class sio;
public:
    long start(long RxPin, long TxPin);
    long frame(long a, long b);
    long indexed(long a);
    long plain(long a);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat);


long demo_Class::start(long spin_param0, long spin_param1)
{
  long spin_frame[3] = {0, spin_param0, spin_param1};
  [[maybe_unused]] long (&OK)[3] = reinterpret_cast<long (&)[3]>(spin_frame[0]);
  [[maybe_unused]] long (&RxPin)[2] = reinterpret_cast<long (&)[2]>(spin_frame[1]);
  [[maybe_unused]] long (&TxPin)[1] = reinterpret_cast<long (&)[1]>(spin_frame[2]);
  longmove((long)&rx_pin, (long)RxPin, 2);
  OK[0]= - 1;
  return OK[0];
}

long demo_Class::frame(long spin_param0, long spin_param1)
{
  long spin_frame[(6 + (serial_SIZE))] = {0, spin_param0, spin_param1};
  [[maybe_unused]] long (&result)[(6 + (serial_SIZE))] = reinterpret_cast<long (&)[(6 + (serial_SIZE))]>(spin_frame[0]);
  [[maybe_unused]] long (&a)[(6 + (serial_SIZE)) - 1] = reinterpret_cast<long (&)[(6 + (serial_SIZE)) - 1]>(spin_frame[1]);
  [[maybe_unused]] long (&b)[(6 + (serial_SIZE)) - 2] = reinterpret_cast<long (&)[(6 + (serial_SIZE)) - 2]>(spin_frame[2]);
  [[maybe_unused]] long (&d0)[(6 + (serial_SIZE)) - 3] = reinterpret_cast<long (&)[(6 + (serial_SIZE)) - 3]>(spin_frame[3]);
  [[maybe_unused]] long (&k)[(6 + (serial_SIZE)) - 5] = reinterpret_cast<long (&)[(6 + (serial_SIZE)) - 5]>(spin_frame[5]);
  [[maybe_unused]] long (&buf)[(6 + (serial_SIZE)) - 6] = reinterpret_cast<long (&)[(6 + (serial_SIZE)) - 6]>(spin_frame[6]);
  result[0]= LONG((long)a)[1] + LONG((long)result)[2];
  d0[k[0]] = k[0];
  result[0]+= d0[0]+ (long)buf;
  return result[0];
}

long demo_Class::indexed(long spin_param0)
{
  long spin_frame[3] = {0, spin_param0};
  [[maybe_unused]] long (&result)[3] = reinterpret_cast<long (&)[3]>(spin_frame[0]);
  [[maybe_unused]] long (&a)[2] = reinterpret_cast<long (&)[2]>(spin_frame[1]);
  [[maybe_unused]] long (&x)[1] = reinterpret_cast<long (&)[1]>(spin_frame[2]);
  x[0]= a[1];
  x[0] = 0;
  do
  {
    a[0]+= x[0];
  }
  while(repeat_from(x[0], 0, 1, 1));
  return x[0];
}

long demo_Class::plain( long a)
{
  long result = 0;
  long x, list[4];
  list[0]= a;
  x = list[0]+ list[1];
  return list[x];
}
