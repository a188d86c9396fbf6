// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long col , flag;
public:
    int32_t out(int32_t c);
    int32_t glued(int32_t x);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 12;


int32_t Obj_Class::out( int32_t c)
{
  int32_t result = 0;
  int32_t i;
  // flag remembers a control code from an earlier call and decides how this call treats c.
  switch ( flag)
  {
    case 0x00 :
    {
         switch ( c)
         {
           case 0x00 :
           {
                i = 0;
                do
                {
                  col ++;
                }
                while(repeat_from(i, 0, 2, 1));
                break;
           }
           case 0x08 :
           {
                // A backspace steps back one column, and from column 0 it wraps to 99.
                if (col)
                {
                  col --;
                }
                else
                {
                  col = 99;
                }
                break;
           }
           case 0x09 :
           {
                // The test follows the increment, so a tab always moves at least one column, to
                // the next multiple of 8: 3 goes to 8, and 8 to 16.
                do
                {
                  col ++;
                }
                while (col &7);
                break;
           }
           // Codes 0x0A to 0x0C are saved and the method returns at once, skipping the reset of
           // flag below, so the next call sees the code.
           case 0x0A ... 0x0C : flag = c;
           {
                     return result;
                     break;
           }
           default : return c;
             break;
         }
         break;
    }
    // The argument after a 0x0A is taken as a column, reduced by % 4: 10 gives 2.
    case 0x0A : col = c % 4;
      break;
    // After 0x0B or 0x0C, the next argument is swallowed and only flag is cleared.
    default :
      break;
  }
  flag = 0;
  return result;
}

int32_t Obj_Class::glued( int32_t x)
{
  int32_t result = 0;
  int32_t t;
  // x is copied once and the constant true always enters the block. An if chain is used because x
  // + 1 cannot be a case label.
  if (int32_t spin_case = x; true)
  {
    if (spin_case == '1')
    {
             t = 5;
    }
    else if (spin_case == '2')
    {
             switch ( t)
             {
               case 1 : t = 3;
                 break;
             }
    }
    else if (spin_case == (x + 1))
    {
             if (t)
             {
               t ++;
             }
    }
  }
  return t;
  return result;
}
