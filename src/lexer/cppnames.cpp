// C++ spelling of Spin names: a Spin name that is a C++ keyword or alternative
// token, or a name the runtime header defines, gets a trailing "_" wherever the
// translator writes it, so that "char", "new" or "BYTE" compile as plain names.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "spinxlat.h"

// Sorted, for a binary search.
static const char* const kReserved[] = {
    "ABS", "BYTE", "DEC", "ENC", "LIM_MAX", "LIM_MIN", "LONG", "MULHIGH", "REV", "ROL", "ROR", "SAR",
    "SEXB", "SEXW", "SHR", "SQRT", "WORD",
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "byte",
    "case", "catch", "char", "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return",
    "co_yield", "compl", "concept", "const", "const_cast", "consteval", "constexpr", "constinit",
    "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "envbuf", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr",
    "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "repeat_count", "repeat_from", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
    "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "wchar_t", "while", "word", "xor", "xor_eq",
};

bool IsReservedName(const char* name) {
    return std::binary_search(std::begin(kReserved), std::end(kReserved), name,
                              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

std::string CppName(const char* name) {
    std::string s(name);
    if (IsReservedName(name)) s += '_';
    return s;
}
