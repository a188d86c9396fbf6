// Calls a method of the translated object and checks its result.
#include <cstdio>

#include "spin.h"
#include "adder.h"

int main() {
    adder_Class adder;
    long sum = adder.add(1, 2);
    std::printf("adder.add(1, 2) = %ld\n", sum);
    return sum == 103 ? 0 : 1;
}
