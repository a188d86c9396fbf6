// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static long ptrs[4] = {0, 0, (long)ptrs, 0};
static long self = (long)&self;
static long first = 5;
static long refs[6] = {(long)&first, (long)&first, 0, 0, 0, 0};
static byte tbl[2] = {1, 2};
static byte one[4] = {'o', 'n', 'e', 0};
static long two = (long)&two;
// DAT data naming labels declared further down, set before main runs
static const int demo_dat_links = (
    ptrs[0] = (long)one,
    ptrs[1] = (long)&two,
    refs[2] = (long)tbl,
    refs[5] = (long)tbl,
    0);

