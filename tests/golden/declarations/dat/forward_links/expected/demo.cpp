// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long ptrs[4] = {0, 0, (long)ptrs, 0};
static hub_long self = (long)&self;
static hub_long first = 5;
static hub_long refs[6] = {(long)&first, (long)&first, 0, 0, 0, 0};
static hub_byte tbl[2] = {1, 2};
static hub_byte one[4] = {'o', 'n', 'e', 0};
static hub_long two = (long)&two;
// DAT data naming labels declared further down, set before main runs
static const int demo_dat_links = (
    ptrs[0] = (long)one,
    ptrs[1] = (long)&two,
    refs[2] = (long)tbl,
    refs[5] = (long)tbl,
    0);

