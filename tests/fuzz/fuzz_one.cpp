// One fuzz input: a whole in-memory translation of arbitrary bytes, as 8-bit text
// and as UTF-16LE, with a repeat that must give the same output.
#include "fuzz_one.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "spinxlat.h"

static void TranslateTwice(std::string_view bytes) {
    std::string h1, c1, h2, c2;
    TranslateSource(bytes, "fuzz", h1, c1);
    TranslateSource(bytes, "fuzz", h2, c2);
    if (h1 != h2 || c1 != c2) {
        std::fputs("two translations of the same input differ\n", stderr);
        std::abort();
    }
}

void FuzzOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TranslateTwice(bytes);
    std::string wide("\xFF\xFE", 2);
    wide.append(bytes);
    std::string h, c;
    TranslateSource(wide, "fuzz", h, c);
}
