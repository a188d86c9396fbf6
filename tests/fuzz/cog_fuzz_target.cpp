// libFuzzer entry of the emulated cog: every input is one cog image (cog_fuzz.cpp).
#include <cstddef>
#include <cstdint>

void CogFuzzOne(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CogFuzzOne(data, size);
    return 0;
}
