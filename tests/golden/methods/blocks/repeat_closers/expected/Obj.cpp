// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t loops(void);
};

// DAT VARIABLES


int32_t Obj_Class::loops(void)
{
  int32_t result = 0;
  int32_t i;
  do
  {
    i ++;
  }
  while (!(i > 5));
  do
  {
    i --;
  }
  while (i > 0);
  do
  {
    i ++;
  }
  while (1);
  i = 0;
  do
  {
    do
    {
      i ++;
    }
    while (1);
  }
  while (!(i == 3));
  do
  {
    do
    {
      i ++;
    }
    while (1);
  }
  while (i < 9);
  do
  {
    i ++;
  }
  while (1);
  return result;
}
