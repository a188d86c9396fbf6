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


long Obj_Class::deep(void)
{
  long result = 0;
  long a;
  // All eighteen levels test the same a, and nothing writes it between them, so either every level
  // is entered or none is.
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
                                      // The condition comes after the body, so the body runs at
                                      // least once whatever repeat_from answers.
                                      do
                                      {
                                        // The body writes the loop's own counter, so repeat_from
                                        // is handed an a of 1 after each pass.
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
  // The nested path and the skipped path meet here, so a is 2 whichever was taken.
  a = 2;
  // a is local and result is never assigned, so the return value is 0.
  return result;
}
