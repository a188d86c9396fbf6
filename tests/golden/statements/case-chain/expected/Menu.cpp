// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define K 4

// CLASS DECLARATION
class Menu_Class {
private:
    hub_long calls;
    serial_Class ser;
    long val(long x);
public:
    long menu(long x, long n, long digits);
    long overlap(long x);
    long distinct(long x);
    long loop(long n);
    long downward(long x);
};

// DAT VARIABLES
struct alignas(4) Menu_Dat {};
static Menu_Dat& Menu_dat = spin_host::New<Menu_Dat>();
static const int32_t spin_base = ADDR(&Menu_dat);


long Menu_Class::val( long x)
{
  long result = 0;
  calls ++;
  return x;
}

long Menu_Class::menu( long x,  long n,  long digits)
{
  long result = 0;
  if (long spin_case = val(x); true)
  {
    if (spin_case == (n * 2))
    {
           result = 1;
    }
    else if (spin_case == (digits - 13))
    {
      result = 2;
    }
    else if (spin_case_in(spin_case, 1, 5))
    {
          result = 3;
      result += 10;
    }
    else if (spin_case == 3)
    {
       result = 4;
    }
    else if (spin_case_in(spin_case, 9, 7) || spin_case == (- 1))
    {
              result = 5;
    }
    else if (spin_case == 'A')
    {
         if (n)
         {
           result = 6;
         }
    }
    else
    {
           result = 8; // the rest
    }
  }
  return result * 100 + calls;
}

long Menu_Class::overlap( long x)
{
  long result = 0;
  if (long spin_case = x; true)
  {
    if (spin_case_in(spin_case, K, (K + 2)))
    {
              result = 1;
    }
    else if (spin_case == 0x05)
    {
         result = 2;
    }
  }
  return result;
}

long Menu_Class::distinct( long x)
{
  long result = 0;
  switch ( x)
  {
    case 1 : result = 1;
      break;
    case K : case serial_CR : result = 2;
      break;
    case 'a' ... 'z' : result = 3;
      break;
  }
  return result;
}

long Menu_Class::loop( long n)
{
  long result = 0;
  long i;
  i = 1;
  do
  {
    if (long spin_case = i; true)
    {
      if (spin_case == (i * 0 + 3))
      {
                 break;
      }
      else if (spin_case == 2)
      {
         continue;
      }
      else
      {
        switch ( n)
        {
          case 0 : goto spin_quit_1;
            break;
        }
      }
    }
    result += i;
  }
  while(repeat_from(i, 1, n, 1));
  spin_quit_1: ;
  return result;
}

long Menu_Class::downward( long x)
{
  long result = 0;
  if (long spin_case = x; true)
  {
    if (spin_case_in(spin_case, 0xC, 0xA))
    {
            result = 1;
    }
    else if (spin_case == 1)
    {
       result = 2;
    }
  }
  return result;
}
