// Calls a method of the translated object and checks its result.
#include <cstdio>

#include "spin.h"
#include "adder.h"

int main() {
    adder_Class& adder = spin_host::New<adder_Class>();  // in the hub, as the chip holds it
    int32_t sum = adder.add(1, 2);
    std::printf("adder.add(1, 2) = %d\n", static_cast<int>(sum));
    return sum == 103 ? 0 : 1;
}
