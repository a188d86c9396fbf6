// C++ spelling of Spin names: a Spin name that is a C++ keyword or alternative
// token, a name the runtime header defines, or a name the C library declares at
// global scope or as a macro through the runtime's includes, gets a trailing
// "_" wherever the translator writes it, so that "char", "new", "BYTE", "time"
// or "EOF" compile as plain names. Every occurrence is renamed alike, across
// objects too.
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
    "ABS", "ADDR", "BYTE", "DEC", "ENC", "LIM_MAX", "LIM_MIN", "LONG", "MULHIGH", "POST_CLEAR", "POST_SET",
    "RAND_FWD", "RAND_REV", "REV", "ROL", "ROR", "SAR", "SEXB", "SEXB_SET", "SEXW", "SEXW_SET", "SHR",
    "SPIN_ADD", "SPIN_AND", "SPIN_ASSIGN", "SPIN_BITAND", "SPIN_BITOR", "SPIN_BITXOR", "SPIN_COG",
    "SPIN_DIV", "SPIN_EQ", "SPIN_GE", "SPIN_GT", "SPIN_LE", "SPIN_LT", "SPIN_MOD", "SPIN_MUL", "SPIN_NE",
    "SPIN_OR", "SPIN_SEQ", "SPIN_SHL", "SPIN_STORE", "SPIN_STR", "SPIN_SUB", "SPIN_TRAP", "SQRT", "WORD",
    "byte", "envbuf", "hub_byte", "hub_bytes", "hub_long", "hub_longs", "hub_word", "hub_words", "offsetof",
    "repeat_count", "repeat_from", "spin_abort", "spin_base", "spin_case", "spin_case_in", "spin_frame",
    "lookdown_each", "lookdownz_each", "lookup_each", "lookupz_each", "spin_from", "spin_host",
    "spin_range", "spin_rt", "spin_step", "spin_to", "spin_v", "spin_value", "word",
    // macros of the C library, which no scope hides
    "EOF", "NULL",
    // names the C library declares at global scope
    "abs", "atexit", "atof", "atoi", "atol", "bzero", "calloc", "clock", "daylight", "difftime", "div",
    "errno", "exit", "fclose", "ffs", "fopen", "fprintf", "fread", "free", "fwrite", "getchar",
    "getenv", "index", "labs", "ldiv", "malloc", "memcpy", "memmove", "memset", "mktime",
    "nanosleep", "printf", "putchar", "puts", "raise", "rand", "random", "realloc", "remove", "rename",
    "rindex", "sched_yield", "select", "signal", "sleep", "snprintf", "sprintf", "srand", "srandom",
    "stderr", "stdin", "stdout", "strcat", "strcmp", "strcpy", "strlen", "strtol", "system", "time",
    "timezone", "tzname", "usleep",
};

template <size_t N>
static std::vector<std::string_view> Sorted(const char* const (&list)[N]) {
    std::vector<std::string_view> v(std::begin(list), std::end(list));
    std::sort(v.begin(), v.end());
    return v;
}

static const std::vector<std::string_view>& SortedReserved() {
    static const std::vector<std::string_view> sorted = Sorted(kReserved);
    return sorted;
}

// Names that generated code numbers: spin_param0, spin_param1, ... (the
// parameters of a method kept in a frame), spin_arg0, ... (the arguments of a
// call evaluated in order), and spin_quit_ and digits (the labels that a "quit"
// inside a switch jumps to).
static bool IsNumberedName(std::string_view name) {
    struct Prefix {
        std::string_view text;
        bool digitsOnly;  // only digits may follow
    };
    static constexpr Prefix kPrefixes[] = {{"spin_param", false}, {"spin_arg", false}, {"spin_quit_", true}};
    for (const Prefix& p : kPrefixes) {
        if (name.size() <= p.text.size() || name.substr(0, p.text.size()) != p.text) continue;
        std::string_view rest = name.substr(p.text.size());
        if (!p.digitsOnly || std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
}

bool IsReservedName(const char* name) {
    std::string_view n(name);
    if (IsNumberedName(n)) return true;
    const auto& v = SortedReserved();
    return std::binary_search(v.begin(), v.end(), n);
}

std::string CppName(const char* name) {
    std::string s(name);
    if (IsReservedName(name)) s += '_';
    return s;
}

std::string SymbolName(const SymbolTable& st, int slot) {
    const SymbolEntry& e = st.symbol[static_cast<size_t>(slot)];
    return e.cpp ? std::string(e.cpp) : CppName(e.name);
}

std::string DefinedName(const SymbolTable& st, const char* name) {
    int slot = FindSymbol(st, name);
    return slot >= 0 ? SymbolName(st, slot) : CppName(name);
}

// Names the runtime's includes (the C and POSIX libraries) declare at global
// scope beyond those above: a class member or a local of that name shadows
// them, while a DAT label, a variable at namespace scope, would collide.
static const char* const kGlobal[] = {
    "FILE", "abort", "access", "alarm", "aligned_alloc", "asctime", "at_quick_exit", "atoll",
    "basename", "bcopy", "bsearch", "clearenv", "clearerr", "clock_gettime", "clock_t", "clone",
    "close", "ctermid", "ctime", "cuserid", "div_t", "dprintf", "drand48", "dup", "dup2", "ecvt",
    "environ", "fcvt", "feof", "ferror", "fflush", "fgetc", "fgetpos", "fgets", "fileno",
    "flockfile", "fork", "fpos_t", "fputc", "fputs", "freopen", "fscanf", "fseek", "fsetpos",
    "ftell", "funlockfile", "gcvt", "getc", "getdelim", "getline", "getopt", "getw", "gmtime",
    "initstate", "int16_t", "int32_t", "int64_t", "int8_t", "intptr_t", "isatty", "jmp_buf",
    "ldiv_t", "link", "llabs", "lldiv", "locale_t", "localtime", "longjmp", "lrand48", "lseek",
    "main", "max_align_t", "mblen", "mbtowc", "memccpy", "memchr", "memcmp", "mempcpy", "mkstemp",
    "nice", "nullptr_t", "optarg", "optind", "pause", "pclose", "perror", "pid_t", "pipe", "popen",
    "ptrdiff_t", "putc", "putenv", "putw", "qsort", "quick_exit", "rand_r", "read", "realpath",
    "rewind", "scanf", "setbuf", "setenv", "setjmp", "setstate", "setvbuf", "size_t", "srand48",
    "sscanf", "stpcpy", "strcasecmp", "strchr", "strcoll", "strcspn", "strdup", "strerror",
    "strftime", "strncasecmp", "strncat", "strncmp", "strncpy", "strpbrk", "strrchr", "strsep",
    "strsignal", "strspn", "strstr", "strtod", "strtok", "strtoll", "strtoul", "strxfrm", "sync",
    "time_t", "timer_create", "tmpfile", "tmpnam", "uint16_t", "uint32_t", "uint64_t", "uint8_t",
    "uintptr_t", "ungetc", "unlink", "unsetenv", "vprintf", "wctomb", "write",
};

bool IsGlobalName(const char* name) {
    static const std::vector<std::string_view> sorted = Sorted(kGlobal);
    return std::binary_search(sorted.begin(), sorted.end(), std::string_view(name));
}
