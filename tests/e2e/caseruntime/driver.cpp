// Not built: the generated switch takes a variable as its label.
#include "spin.h"
#include "runcase.h"
#include "check.h"

int main() {
    runcase_Class r{};
    EXPECT(r.pick(3, 3), 1);
    EXPECT(r.pick(3, 4), 2);
    return Summary();
}
