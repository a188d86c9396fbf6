// DAT emission: every DAT label becomes one static initialized variable of the
// .cpp file, a scalar when it has at most one element and an array sized by its
// element count otherwise. A counting read registers the labels with their size
// and count; a writing read emits the declarations, wrapping long initializer
// lines by an estimated column.
#include <cctype>
#include <climits>
#include <cstring>
#include <vector>

#include "spinxlat.h"

int SizeNameCode(const char* token) {
    for (int i = 0; typelist[i]; ++i)
        if (StrCompNoCase(token, typelist[i]) == 0) return i;
    return -1;
}

// The lines both reads act on: DAT lines other than the keyword's own line.
static bool IsDatLine(const LineReader& lr) {
    return lr.mode == MODE_DAT && StrCompNoCase(lr.tokens[0], "dat") != 0;
}

// Characters of a string token, as literal conversion writes them: those
// between its first and its last character.
static int StringChars(const char* token) {
    int n = static_cast<int>(std::strlen(token)) - 2;
    return n > 0 ? n : 0;
}

// Elements of a data line from the size name at `size` on: one for the line,
// one more per comma, and a string counts its characters instead of one.
static int CountElements(const TokenList& line, int size) {
    int count = 1;
    for (int i = size + 1; i < line.count(); ++i) {
        if (std::strcmp(line[i], ",") == 0) ++count;
        if (line[i][0] == '"') count += StringChars(line[i]) - 1;
    }
    return count;
}

// Counting read: registers each label (the first token of a line when it is not
// a size name) and credits the data lines to the most recent label. Returns the
// label slots in source order, for the writing read.
static std::vector<int> CountDats(Translation& t) {
    std::vector<int> labels;
    int current = -1;
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (!IsDatLine(lr)) continue;
        const TokenList& line = lr.tokens;
        int size = 0;
        if (SizeNameCode(line[0]) < 0) {
            current = AddSymbol(t.syms, line[0], 0, SYM_DAT);
            labels.push_back(current);
            size = 1;
        }
        if (size >= line.count() || SizeNameCode(line[size]) < 0) continue;
        SetSymbolSize(t.syms, current, SizeNameCode(line[size]));
        SetSymbolArray(t.syms, current, GetSymbolArray(t.syms, current) + CountElements(line, size));
    }
    return labels;
}

void CheckDatState(DatState& ds, int close, Out& out) {
    if (ds.form == DAT_NONE) return;
    if (close) {
        if (ds.form == DAT_SCALAR && ds.elements == 0) {  // a label without data is 0
            CheckDatState(ds, 0, out);
            Write(out, "0");
        }
        Write(out, ds.form == DAT_SCALAR ? ";\n" : "};\n");
        ds = DatState();
        return;
    }
    if (ds.written) {
        if (ds.column > 70) {
            Write(out, ",\n    ");
            ds.column = 4;
        } else {
            Write(out, ", ");
            ds.column += 2;
        }
    } else if (ds.column == 0) {  // the last output ended a comment line
        Write(out, "    ");
        ds.column = 4;
    }
    ds.written = 1;
}

static void StartDeclaration(Translation& t, int label, DatState& ds, Out& out) {
    CheckDatState(ds, 1, out);
    const SymbolEntry& e = t.syms.symbol[static_cast<size_t>(label)];
    int len = static_cast<int>(std::strlen(e.name));
    if (e.array > 1) {
        Writef(out, "static %s %s[%d] = {", types[e.size], e.name, e.array);
        ds.column = len + 20;
        ds.form = DAT_ARRAY;
    } else {
        Writef(out, "static %s %s = ", types[e.size], e.name);
        ds.column = len + 15;
        ds.form = DAT_SCALAR;
    }
    ds.written = 0;
    ds.elements = 0;
    ds.size = e.size;
}

// A character's digit value, 99 for a character that is no digit.
static unsigned DigitValue(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) return u - '0';
    if (std::isxdigit(u)) return static_cast<unsigned>(std::tolower(u) - 'a' + 10);
    return 99;
}

// The value of a numeric literal ("$", "%", "%%" or decimal digits, "_"
// ignored); false for anything else (a named constant, a string, 1.5). A value
// beyond 64 bits reads as the largest.
static bool LiteralValue(const char* token, unsigned long long& value) {
    unsigned base = 10;
    const char* p = token;
    if (p[0] == '$') {
        base = 16, p += 1;
    } else if (p[0] == '%' && p[1] == '%') {
        base = 4, p += 2;
    } else if (p[0] == '%') {
        base = 2, p += 1;
    } else if (!std::isdigit(static_cast<unsigned char>(p[0]))) {
        return false;
    }
    value = 0;
    for (; *p; ++p) {
        unsigned d = DigitValue(*p);
        if (*p == '_') continue;
        if (d >= base && base == 10) return false;  // "1.5" and the like
        if (d >= base) continue;  // passed over, as literal conversion passes over it
        value = value > (ULLONG_MAX - d) / base ? ULLONG_MAX : value * base + d;
    }
    return true;
}

// Spin stores a DAT value in its size, dropping the high bits; a C++ braced
// initializer refuses a constant that does not fit. Such an element is written
// with a cast to the declaration's type: a negative byte or word value, and a
// literal beyond the type's range (a long is 32 bits on the narrowest target,
// where 0x80000000 is unsigned, also behind a minus sign).
static bool NeedsCast(int size, const char* token, bool negative) {
    if (negative && size < 2) return true;
    unsigned long long value;
    if (!LiteralValue(token, value)) return false;
    static const unsigned long long kMax[] = {0xFF, 0xFFFF, 0x7FFFFFFF};
    return value > kMax[size];
}

static void PrintElement(Translation& t, const char* token, bool negative, DatState& ds, Out& out) {
    if (token[0] == '"' && StringChars(token) == 0) return;  // the empty string is no element
    CheckDatState(ds, 0, out);
    int width = 0;
    if (NeedsCast(ds.size, token, negative)) {
        std::string cast = std::string("(") + types[ds.size] + ")";
        Write(out, cast);
        width += static_cast<int>(cast.size());
    }
    if (negative) {
        Write(out, "-");
        width += 1;
    }
    // A named constant is written as its definition spells the macro.
    std::string text = ConstantReference(t.syms, token, nullptr);
    width += PrintConstant(t.syms, text.c_str(), out);
    ds.column += width;
    ds.elements++;
}

static void PrintComment(const char* token, DatState& ds, Out& out) {
    // A scalar's value is complete: a separator there would not compile.
    if (!(ds.form == DAT_SCALAR && ds.written)) CheckDatState(ds, 0, out);
    Writef(out, " //%s\n", token + 1);
    ds.column = 0;
    ds.written = 0;
}

// A numeric literal or a named constant: what a minus sign may stand before.
static bool IsNumber(const SymbolTable& st, const char* token) { return token[0] != '"' && IsConstant(st, token); }

void ProcessDat(Translation& t, const TokenList& line, int label, DatState& ds, Out& out) {
    int n = line.count();
    int i = 0;  // where the size name stands
    if (label >= 0) {
        StartDeclaration(t, label, ds, out);
        i = 1;
    }
    // The data follow a size name; a line without one carries only its comment.
    bool data = i < n && SizeNameCode(line[i]) >= 0;
    if (data) ++i;
    for (; i < n; ++i) {
        const char* token = line[i];
        if (token[0] == '\'') {
            PrintComment(token, ds, out);
        } else if (!data) {
            continue;
        } else if (std::strcmp(token, "-") == 0 && i + 1 < n && IsNumber(t.syms, line[i + 1])) {
            PrintElement(t, line[++i], true, ds, out);
        } else if (IsConstant(t.syms, token)) {
            PrintElement(t, token, false, ds, out);
        }
    }
}

void ProcessDats(Translation& t, Out& out) {
    Write(out, "// DAT VARIABLES\n");
    std::vector<int> labels = CountDats(t);
    DatState ds;
    size_t next = 0;
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (!IsDatLine(lr)) continue;
        int label = -1;
        if (SizeNameCode(lr.tokens[0]) < 0 && next < labels.size()) label = labels[next++];
        // Elements and comments before the first label belong to no declaration.
        if (next == 0) continue;
        ProcessDat(t, lr.tokens, label, ds, out);
    }
    CheckDatState(ds, 1, out);
    Write(out, "\n");
}
