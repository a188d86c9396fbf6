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
    int32_t val(int32_t x);
public:
    int32_t menu(int32_t x, int32_t n, int32_t digits);
    int32_t overlap(int32_t x);
    int32_t distinct(int32_t x);
    int32_t loop(int32_t n);
    int32_t downward(int32_t x);
};

// DAT VARIABLES
struct alignas(4) Menu_Dat {};
static Menu_Dat& Menu_dat = spin_host::New<Menu_Dat>();
static const int32_t spin_base = ADDR(&Menu_dat) - 32;


int32_t Menu_Class::val( int32_t x)
{
  int32_t result = 0;
  calls ++;
  return x;
}

int32_t Menu_Class::menu( int32_t x,  int32_t n,  int32_t digits)
{
  int32_t result = 0;
  // The selector is evaluated once and kept, so val raises calls by one however many arms are
  // compared.
  if (int32_t spin_case = val(x); true)
  {
    // This label depends on an argument, which a C++ case label cannot, so the arms are compared
    // in order and the first match wins.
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
      // A value from 1 to 5 that no earlier arm took ends at 13; x = 4 with n = 0 and digits = 0
      // returns 1300 + calls.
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
         // With n = 0 this arm leaves result at 0; the final else is not a fallback for it.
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

int32_t Menu_Class::overlap( int32_t x)
{
  int32_t result = 0;
  if (int32_t spin_case = x; true)
  {
    // K is 4, so the range is 4 to 6 and a value of 5 gets 1 here, ahead of its own arm.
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

int32_t Menu_Class::distinct( int32_t x)
{
  int32_t result = 0;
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

int32_t Menu_Class::loop( int32_t n)
{
  int32_t result = 0;
  int32_t i;
  i = 1;
  do
  {
    if (int32_t spin_case = i; true)
    {
      if (spin_case == (i * 0 + 3))
      {
                 break;
      }
      else if (spin_case == 2)
      {
         // In a do loop, continue goes to the condition, so i still advances past 2.
         continue;
      }
      else
      {
        switch ( n)
        {
          // A break would leave only the switch; the goto ends the loop.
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

int32_t Menu_Class::downward( int32_t x)
{
  int32_t result = 0;
  if (int32_t spin_case = x; true)
  {
    // The bounds run high to low, 12 to 10, which a GNU case range would treat as empty.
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
