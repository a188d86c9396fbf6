// Every item of string() is a constant expression folded to its byte: named
// constants, "A" + 2, operators, nested parentheses, and another object's
// constants, which the C++ compiler computes. The values are the chip's (the
// object run there by the reference compiler).
#include "spin.h"
#include "text.h"
#include "check.h"

int main() {
    text_Class t{};
    EXPECT(t.named(), 0x00620D61);   // "a", 13, "b"
    EXPECT(t.added(), 0x43);         // "C"
    EXPECT(t.mixed(), 0x21374341);   // "A", "C", "7", "!"
    EXPECT(t.nested(), 0x00785441);  // "A", "T", "x"
    EXPECT(t.edges(), 0x007A01FF);   // 255, 1, "z"
    EXPECT(t.used(), 0x0BFF0A6B);    // "k", 10, 255, 11
    EXPECT(t.lengths(), 601);
    return Summary();
}
