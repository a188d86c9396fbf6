// DAT labels, VAR members and locals named as the C maths library names its
// functions: the runtime declares none of them, so they compile and hold
// their values.
#include "spin.h"
#include "maths.h"
#include "check.h"

int main() {
    maths_Class& m = spin_host::New<maths_Class>();
    EXPECT(m.total(), 20 + 300 + 5 + 3 + 4);
    return Summary();
}
