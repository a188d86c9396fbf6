// libFuzzer entry: every input is one whole translation (see fuzz_one.cpp).
#include "fuzz_one.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzOneInput(data, size);
    return 0;
}
