// INCLUDE FILES
#include "spin.h"
#include "I2C driver v1.4od.h"
#include "I2C driver v1.h"
#include "board.v2.h"
#include "notes.h"
#include "driver v9.9.h"
#include "lib.v2.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    I2C_driver_v1_4od_Class i2c;
    I2C_driver_v1_Class old;
    board_v2_Class cfg;
    notes_Class txt;
    driver_v9_9_Class gone;
    lib_v2_Class more;
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 32;


// Dotted object names: a name that is no file as written is that name with
// ".spin"; the outputs keep every dot but a final ".spin"'s or a last extension's.
int32_t top_Class::go(void)
{
  int32_t result = 0;
  i2c.start(I2C_driver_v1_ADDR);
  return I2C_driver_v1_4od_ADDR + board_v2_PINS + notes_LINES + lib_v2_N;
  return result;
}
