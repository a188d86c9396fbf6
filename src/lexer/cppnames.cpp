// C++ spelling of Spin names: a Spin name that is a C++ keyword or alternative
// token, a name the runtime header defines, or a name the C library declares at
// global scope through the runtime's includes, gets a trailing "_" wherever the
// translator writes it, so that "char", "new", "BYTE" or "time" compile as plain
// names. Every occurrence is renamed alike, across objects too.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "spinxlat.h"

static const char* const kReserved[] = {
    // C++ keywords and alternative tokens
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return", "co_yield",
    "compl", "concept", "const", "const_cast", "consteval", "constexpr", "constinit", "continue",
    "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq",
    "private", "protected", "public", "register", "reinterpret_cast", "requires", "return", "short",
    "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template",
    "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    // names of the runtime header and of generated code
    "ABS", "BYTE", "DEC", "ENC", "LIM_MAX", "LIM_MIN", "LONG", "MULHIGH", "RAND_FWD", "RAND_REV",
    "REV", "ROL", "ROR", "SAR", "SEXB", "SEXW", "SHR", "SPIN_COG", "SPIN_TRAP", "SQRT", "WORD",
    "byte", "envbuf", "hub_byte", "hub_long", "hub_word", "repeat_count", "repeat_from", "spin_abort",
    "spin_case", "spin_case_in", "spin_host",
    "spin_range", "spin_rt", "word",
    // names the C library declares at global scope
    "abs", "atexit", "atof", "atoi", "atol", "bzero", "calloc", "clock", "daylight", "difftime", "div",
    "errno", "exit", "fclose", "ffs", "fopen", "fprintf", "fread", "free", "fwrite", "getchar",
    "getenv", "index", "labs", "ldiv", "malloc", "memcpy", "memmove", "memset", "mktime",
    "nanosleep", "printf", "putchar", "puts", "raise", "rand", "random", "realloc", "remove", "rename",
    "rindex", "sched_yield", "select", "signal", "sleep", "snprintf", "sprintf", "srand", "srandom",
    "stderr", "stdin", "stdout", "strcat", "strcmp", "strcpy", "strlen", "strtol", "system", "time",
    "timezone", "tzname", "usleep",
};

static const std::vector<std::string_view>& SortedReserved() {
    static const std::vector<std::string_view> sorted = [] {
        std::vector<std::string_view> v(std::begin(kReserved), std::end(kReserved));
        std::sort(v.begin(), v.end());
        return v;
    }();
    return sorted;
}

// The labels that a "quit" inside a switch jumps to: "spin_quit_" and digits.
static bool IsQuitLabel(std::string_view name) {
    std::string_view prefix = "spin_quit_";
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
    for (char c : name.substr(prefix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsReservedName(const char* name) {
    if (IsQuitLabel(name)) return true;
    const auto& v = SortedReserved();
    return std::binary_search(v.begin(), v.end(), std::string_view(name));
}

std::string CppName(const char* name) {
    std::string s(name);
    if (IsReservedName(name)) s += '_';
    return s;
}
