// INCLUDE FILES
#include "spin.h"
#include "shared.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class user_Class {
private:
    shared_Class s;
    Serial_Class k;
public:
    long value(void);
};

// DAT VARIABLES


long user_Class::value(void)
{
  long result = 0;
  s.bump();
  return SPIN_SEQ(SPIN_ADD, { s.bump()* 10, k.get() });
  return result;
}
