// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long deep(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::deep(void)
{
  long result = 0;
  long a;
  if (a)
  {
    if (a)
    {
      if (a)
      {
        if (a)
        {
          if (a)
          {
            if (a)
            {
              if (a)
              {
                if (a)
                {
                  if (a)
                  {
                    if (a)
                    {
                      if (a)
                      {
                        if (a)
                        {
                          if (a)
                          {
                            if (a)
                            {
                              if (a)
                              {
                                if (a)
                                {
                                  if (a)
                                  {
                                    if (a)
                                    {
                                      a = 1;
                                      do
                                      {
                                        a = 1;
                                      }
                                      while(repeat_from(a, 1, 2, 1));
                                    }
                                  }
                                }
                              }
                            }
                          }
                        }
                      }
                    }
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  a = 2;
  return result;
}
