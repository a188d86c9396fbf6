// Output text: the passes append to an Out record, which the driver writes to its
// file when the file is complete.
#include <cstdio>

#include "spinxlat.h"

void Write(Out& out, std::string_view s) { out.text.append(s); }

void Writef(Out& out, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    va_list again;
    va_copy(again, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n > 0) {
        size_t old = out.text.size();
        out.text.resize(old + static_cast<size_t>(n) + 1);
        std::vsnprintf(&out.text[old], static_cast<size_t>(n) + 1, fmt, again);
        out.text.resize(old + static_cast<size_t>(n));
    }
    va_end(again);
}

void PrintBlanks(int count, Out& out) {
    if (count > 0) out.text.append(static_cast<size_t>(count), ' ');
}

void AddWarning(Translation& t, const std::string& message) {
    std::string text = t.inputPath + ":" + std::to_string(t.line) + ": warning: " + message + "\n";
    if (t.warned.insert(text).second) t.warnings += text;
}
