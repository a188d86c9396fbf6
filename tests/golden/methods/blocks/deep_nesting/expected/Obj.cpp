// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t deep(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 8;


int32_t Obj_Class::deep(void)
{
  int32_t result = 0;
  int32_t a;
  // Eighteen nested tests all read the same a, and nothing changes it between them. They therefore
  // act as one condition: the innermost block runs when a is nonzero, otherwise control goes
  // straight to the assignment after the nest.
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
                                      // The test comes at the end, so the body runs once before
                                      // repeat_from is first called.
                                      do
                                      {
                                        // Setting a here overwrites any change repeat_from made to
                                        // it, so each call starts with a at 1.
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
  // Both the skipped path and a finished loop arrive here, so a is 2 on return.
  a = 2;
  return result;
}
