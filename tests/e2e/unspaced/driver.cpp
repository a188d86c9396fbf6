// CON definitions written without blanks around "=" keep their values.
#include "spin.h"
#include "rates.h"
#include "check.h"

int main() {
    rates_Class r{};
    EXPECT(r.values(), 1005);  // rate = 5, size = 10: 5 + 10 * 100
    EXPECT(r.clock_(), 0x408);  // xtal1 ($08) + pll16x ($400)
    return Summary();
}
