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

// Comment text is carried as it stands, so a line of it may end in "\" (blanks
// after it too: g++ still joins the lines) or in "??/", which is "\" where
// trigraphs are read (and a warning in C++20 where they are not). Such an end
// would join the next line of code to the comment. Code never ends a line so,
// so every such line gets a "." after its last "\" or "/" in place of the
// blanks: "// C:\" is written "// C:\.".
std::string WithoutSplices(std::string_view text) {
    std::string fixed;
    fixed.reserve(text.size());
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        // The search stops at the latest at the line feed before the line.
        size_t last = end > start ? text.find_last_not_of(" \t", end - 1) : std::string_view::npos;
        bool splice = last != std::string_view::npos && last >= start &&
                      (text[last] == '\\' || (text[last] == '/' && last >= start + 2 &&
                                                text.compare(last - 2, 3, "?\?/") == 0));
        if (splice) {
            fixed.append(text.substr(start, last + 1 - start));
            fixed += '.';
        } else {
            fixed.append(text.substr(start, end - start));
        }
        if (nl != std::string_view::npos) fixed += '\n';
        start = end + 1;
    }
    return fixed;
}

void PrintBlanks(int count, Out& out) {
    if (count > 0) out.text.append(static_cast<size_t>(count), ' ');
}

void AddWarning(Translation& t, const std::string& message) {
    std::string text = t.inputPath + ":" + std::to_string(t.line) + ": warning: " + message + "\n";
    if (t.warned.insert(text).second) t.warnings += text;
}

void AddError(Translation& t, const std::string& message) {
    std::string text = t.inputPath + ":" + std::to_string(t.line) + ": error: " + message + "\n";
    if (t.warned.insert(text).second) t.warnings += text;
    t.errors = true;
}
