// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define N 2

// CLASS DECLARATION
class demo_Class {
private:
    // Keep these two adjacent and in this order: start fills both with a single two-long copy.
    hub_long rx_pin , tx_pin;
    serial_Class sio;
public:
    int32_t start(int32_t RxPin, int32_t TxPin);
    int32_t frame(int32_t a, int32_t b);
    int32_t viewed(void);
    int32_t indexed(int32_t a);
    int32_t plain(int32_t a);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
// The 28 bytes are one leading long plus one for each of the five methods and for sio: 4 + 6 * 4.
static const int32_t spin_base = ADDR(&demo_dat) - 28;


int32_t demo_Class::start(int32_t spin_param0, int32_t spin_param1)
{
  // The frame keeps result, parameters and locals in consecutive longs: slot 0 is the result,
  // starting at 0, and slots 1 and 2 are the parameters.
  spin_rt::Frame<3> spin_frame = {0, spin_param0, spin_param1};
  // Each name is an array reference reaching from its own slot to the frame's end, so an index can
  // run on into later variables.
  [[maybe_unused]] int32_t (&OK)[3] = reinterpret_cast<int32_t (&)[3]>(spin_frame[0]);
  [[maybe_unused]] int32_t (&RxPin)[2] = reinterpret_cast<int32_t (&)[2]>(spin_frame[1]);
  [[maybe_unused]] int32_t (&TxPin)[1] = reinterpret_cast<int32_t (&)[1]>(spin_frame[2]);
  // Copies two longs starting at RxPin, so TxPin, the next slot, lands in tx_pin.
  longmove(ADDR(&rx_pin), ADDR(RxPin), 2);
  OK[0]= - 1;
  return OK[0];
}

int32_t demo_Class::frame(int32_t spin_param0, int32_t spin_param1)
{
  // Six slots come before buf: result, a, b, two for d0, and k; buf takes the remaining
  // serial_SIZE longs.
  spin_rt::Frame<(6 + (serial_SIZE))> spin_frame = {0, spin_param0, spin_param1};
  [[maybe_unused]] int32_t (&result)[(6 + (serial_SIZE))] = reinterpret_cast<int32_t (&)[(6 + (serial_SIZE))]>(spin_frame[0]);
  [[maybe_unused]] int32_t (&a)[(6 + (serial_SIZE)) - 1] = reinterpret_cast<int32_t (&)[(6 + (serial_SIZE)) - 1]>(spin_frame[1]);
  [[maybe_unused]] int32_t (&b)[(6 + (serial_SIZE)) - 2] = reinterpret_cast<int32_t (&)[(6 + (serial_SIZE)) - 2]>(spin_frame[2]);
  [[maybe_unused]] int32_t (&d0)[(6 + (serial_SIZE)) - 3] = reinterpret_cast<int32_t (&)[(6 + (serial_SIZE)) - 3]>(spin_frame[3]);
  [[maybe_unused]] int32_t (&k)[(6 + (serial_SIZE)) - 5] = reinterpret_cast<int32_t (&)[(6 + (serial_SIZE)) - 5]>(spin_frame[5]);
  [[maybe_unused]] int32_t (&buf)[(6 + (serial_SIZE)) - 6] = reinterpret_cast<int32_t (&)[(6 + (serial_SIZE)) - 6]>(spin_frame[6]);
  // Both terms read b, one long past a and two past result, so b = 5 gives 10.
  result[0]= LONG(ADDR(a))[1] + LONG(ADDR(result))[2];
  d0[k[0]] = k[0];
  result[0]+= d0[0]+ ADDR(buf);
  result[0]= ADDR(&d0[k[0]]) + (spin_base + (k[0]));
  return result[0];
}

int32_t demo_Class::viewed(void)
{
  spin_rt::Frame<2> spin_frame = {0};
  [[maybe_unused]] int32_t (&result)[2] = reinterpret_cast<int32_t (&)[2]>(spin_frame[0]);
  [[maybe_unused]] int32_t (&x)[1] = reinterpret_cast<int32_t (&)[1]>(spin_frame[1]);
  x[0]= 0x1234;
  // Picks the second byte of x; in little-endian memory that is 0x12 of 0x1234, so the result is
  // 18.
  return BYTE(ADDR(&x[0]))[1];
}

int32_t demo_Class::indexed(int32_t spin_param0)
{
  spin_rt::Frame<3> spin_frame = {0, spin_param0};
  [[maybe_unused]] int32_t (&result)[3] = reinterpret_cast<int32_t (&)[3]>(spin_frame[0]);
  [[maybe_unused]] int32_t (&a)[2] = reinterpret_cast<int32_t (&)[2]>(spin_frame[1]);
  [[maybe_unused]] int32_t (&x)[1] = reinterpret_cast<int32_t (&)[1]>(spin_frame[2]);
  // One past a is slot 2, which is x itself, so this leaves x as it was.
  x[0]= a[1];
  x[0] = 0;
  do
  {
    // The body never changes x; stepping it from 0 to 1 is left to repeat_from in the condition.
    a[0]+= x[0];
  }
  while(repeat_from(x[0], 0, 1, 1));
  return x[0];
}

int32_t demo_Class::plain( int32_t a)
{
  int32_t result = 0;
  int32_t x, list[4];
  list[0]= a;
  x = list[0]+ list[1];
  return list[x];
}
