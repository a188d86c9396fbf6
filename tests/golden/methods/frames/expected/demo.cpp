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
    int32_t start(int32_t RxPin, int32_t TxPin);
    int32_t frame(int32_t a, int32_t b);
    int32_t viewed(void);
    int32_t indexed(int32_t a);
    int32_t plain(int32_t a);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 28;


int32_t demo_Class::start(int32_t spin_param0, int32_t spin_param1)
{
  spin_rt::Frame<3> spin_frame = {0, spin_param0, spin_param1};
  [[maybe_unused]] const spin_rt::FrameLongs OK = spin_frame.From(0);
  [[maybe_unused]] const spin_rt::FrameLongs RxPin = spin_frame.From(1);
  [[maybe_unused]] const spin_rt::FrameLongs TxPin = spin_frame.From(2);
  longmove(ADDR(&rx_pin), ADDR(RxPin), 2);
  OK[0]= - 1;
  return OK[0];
}

int32_t demo_Class::frame(int32_t spin_param0, int32_t spin_param1)
{
  spin_rt::Frame<(6 + (serial_SIZE))> spin_frame = {0, spin_param0, spin_param1};
  [[maybe_unused]] const spin_rt::FrameLongs result = spin_frame.From(0);
  [[maybe_unused]] const spin_rt::FrameLongs a = spin_frame.From(1);
  [[maybe_unused]] const spin_rt::FrameLongs b = spin_frame.From(2);
  [[maybe_unused]] const spin_rt::FrameLongs d0 = spin_frame.From(3);
  [[maybe_unused]] const spin_rt::FrameLongs k = spin_frame.From(5);
  [[maybe_unused]] const spin_rt::FrameLongs buf = spin_frame.From(6);
  result[0]= LONG(ADDR(a))[1] + LONG(ADDR(result))[2];
  d0[k[0]] = k[0];
  result[0]+= d0[0]+ ADDR(buf);
  result[0]= ADDR(&d0[k[0]]) + (spin_base + (k[0]));
  return result[0];
}

int32_t demo_Class::viewed(void)
{
  spin_rt::Frame<2> spin_frame = {0};
  [[maybe_unused]] const spin_rt::FrameLongs result = spin_frame.From(0);
  [[maybe_unused]] const spin_rt::FrameLongs x = spin_frame.From(1);
  x[0]= 0x1234;
  return BYTE(ADDR(&x[0]))[1];
}

int32_t demo_Class::indexed(int32_t spin_param0)
{
  spin_rt::Frame<3> spin_frame = {0, spin_param0};
  [[maybe_unused]] const spin_rt::FrameLongs result = spin_frame.From(0);
  [[maybe_unused]] const spin_rt::FrameLongs a = spin_frame.From(1);
  [[maybe_unused]] const spin_rt::FrameLongs x = spin_frame.From(2);
  x[0]= a[1];
  x[0] = 0;
  do
  {
    a[0]+= x[0];
  }
  while(repeat_from(x[0], 0, 1, 1));
  return x[0];
}

int32_t demo_Class::plain(int32_t spin_param0)
{
  spin_rt::Frame<7> spin_frame = {0, spin_param0};
  [[maybe_unused]] const spin_rt::FrameLongs result = spin_frame.From(0);
  [[maybe_unused]] const spin_rt::FrameLongs a = spin_frame.From(1);
  [[maybe_unused]] const spin_rt::FrameLongs x = spin_frame.From(2);
  [[maybe_unused]] const spin_rt::FrameLongs list = spin_frame.From(3);
  list[0]= a[0];
  x[0]= list[0]+ list[1];
  return list[x[0]];
}
