// DAT emission: every DAT data label becomes one static initialized variable of
// the .cpp file, of the runtime's hub type of its size (which every cog reads
// and writes atomically), a scalar when it has at most one element and an
// array sized by its element count otherwise. Assembly lines (a directive or
// instruction, after an optional label) write no data: they are carried as
// comments in source order, and each of their labels is declared once as a
// one-long array so that Spin code can take its address. A counting read
// registers the labels with their size and count; a writing read emits the
// declarations, wrapping long initializer lines by an estimated column.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "spinxlat.h"

int SizeNameCode(const char* token) {
    for (int i = 0; typelist[i]; ++i)
        if (StrCompNoCase(token, typelist[i]) == 0) return i;
    return -1;
}

namespace {

// Repeat counts beyond the Propeller's 32 KB of hub memory belong to no Spin
// program; such a value is written once.
constexpr long kMaxRepeat = 32768;

// The lines both reads act on: DAT lines other than the keyword's own line.
bool IsDatLine(const LineReader& lr) { return lr.mode == MODE_DAT && StrCompNoCase(lr.tokens[0], "dat") != 0; }

enum DatLineKind {
    DL_DATA,   // a size name (after the label, if any) and values
    DL_ASM,    // a directive or instruction (after the label, if any)
    DL_LABEL,  // a label alone, perhaps with a comment
    DL_OTHER,  // a label and anything else
};

struct DatLine {
    int kind;
    bool labeled;  // the first token is a label
    int size;      // DL_DATA: index of the size name
};

DatLine Classify(const TokenList& line) {
    const char* first = line[0];
    if (SizeNameCode(first) >= 0) return {DL_DATA, false, 0};
    // ":loop" is a local label of assembly code. A word of the instruction set
    // followed by a size name is a data label all the same ("neg long -1").
    bool sized = line.count() > 1 && SizeNameCode(line[1]) >= 0;
    if (first[0] == ':' || (IsAssemblyWord(first) && !sized)) return {DL_ASM, false, 0};
    if (line.count() == 1 || line[1][0] == '\'') return {DL_LABEL, true, 0};
    if (SizeNameCode(line[1]) >= 0) return {DL_DATA, true, 1};
    if (line[1][0] == ':' || IsAssemblyWord(line[1])) return {DL_ASM, true, 0};
    return {DL_OTHER, true, 0};
}

int SizeBytes(int code) { return 1 << code; }

// Elements a value of `item` size takes in a declaration of `declared` size: a
// wider value is split into pieces of the declared size, low piece first, as it
// lies in memory; a narrower one still takes a whole element.
// The size a data line begins with is the declaration's or is taken as it (each
// value one element), as the declaration takes the size of its last data line.
int Factor(int item, int declared) { return item > declared ? SizeBytes(item) / SizeBytes(declared) : 1; }

bool IsOperandToken(const char* token) {
    unsigned char c = static_cast<unsigned char>(token[0]);
    return std::isalnum(c) || c == '_' || c == '$' || c == '%' || c == '"';
}

// One element of a data line: the tokens between two commas.
struct Element {
    TokenView value;  // without a leading size override and a trailing "[n]"
    int size = 0;     // size code of the item
    bool overridden = false;  // the size comes from a size name inside the line
    long repeat = 1;
    bool stringOnly = false;  // one string token: its characters are the items
    bool empty = false;       // no operand at all: counted, writes nothing
    int unwritten = 0;      // literal characters not written, which the column estimate counts
};

int StringChars(const char* token) {
    int n = static_cast<int>(std::strlen(token)) - 2;
    return n > 0 ? n : 0;
}

// "value[n]": the matching "[" of a final "]", or 0 when there is none.
size_t RepeatBracket(const TokenView& tokens) {
    if (tokens.size() < 3 || std::strcmp(tokens.back(), "]") != 0) return 0;
    int depth = 0;
    for (size_t k = tokens.size(); k-- > 0;) {
        if (tokens[k][0] == ']') ++depth;
        if (tokens[k][0] == '[' && --depth == 0) return k;
    }
    return 0;
}

long RepeatCount(Translation& t, const TokenView& count) {
    ConstValue v = EvaluateValue(t, count);
    if (!v.ok || v.isFloat || v.i > kMaxRepeat) return 1;
    return v.i < 0 ? 0 : v.i;
}

Element MakeElement(Translation& t, TokenView tokens, int& size, bool& overridden) {
    Element e;
    // "word $CCBB" sets the size of this item and the later ones on the line.
    if (!tokens.empty() && SizeNameCode(tokens[0]) >= 0) {
        size = SizeNameCode(tokens[0]);
        overridden = true;
        tokens.erase(tokens.begin());
    }
    e.size = size;
    e.overridden = overridden;
    size_t bracket = RepeatBracket(tokens);
    if (bracket > 0) {
        e.repeat = RepeatCount(t, TokenView(tokens.begin() + static_cast<long>(bracket) + 1, tokens.end() - 1));
        tokens.resize(bracket);
    }
    e.value = tokens;
    e.stringOnly = tokens.size() == 1 && tokens[0][0] == '"';
    e.empty = true;
    for (const char* tok : tokens) {
        if (IsOperandToken(tok)) e.empty = false;
        // As literal conversion counts a "$" or decimal literal's width: the
        // characters not written (underscores, leading zeros) count too.
        if (tok[0] == '$' || std::isdigit(static_cast<unsigned char>(tok[0]))) {
            int written = static_cast<int>(StringConstant(t.syms, tok).size());
            e.unwritten += static_cast<int>(std::strlen(tok)) + (tok[0] == '$') - written;
        }
    }
    return e;
}

// The elements of a data line after its size name at `sizePos`.
std::vector<Element> Elements(Translation& t, const TokenList& line, int sizePos) {
    std::vector<Element> elements;
    int size = SizeNameCode(line[sizePos]);
    bool overridden = false;
    TokenView current;
    bool any = false;
    int depth = 0;
    for (int i = sizePos + 1; i < line.count() && line[i][0] != '\''; ++i) {
        const char* tok = line[i];
        any = true;
        if (depth == 0 && std::strcmp(tok, ",") == 0) {
            elements.push_back(MakeElement(t, current, size, overridden));
            current.clear();
            continue;
        }
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        if ((tok[0] == ')' || tok[0] == ']') && depth > 0) --depth;
        current.push_back(tok);
    }
    if (any) elements.push_back(MakeElement(t, current, size, overridden));
    return elements;
}

// Counted elements by item size, before the declared size is known.
struct LabelCount {
    long units[3] = {0, 0, 0};  // items of a size set inside a line, by size code
    long plain = 0;             // every other element
};

void CountLine(Translation& t, const TokenList& line, int sizePos, LabelCount& c) {
    std::vector<Element> elements = Elements(t, line, sizePos);
    if (elements.empty()) c.plain += 1;  // a size name alone still counts one
    for (const Element& e : elements) {
        long items = (e.stringOnly ? StringChars(e.value[0]) : 1) * e.repeat;
        if (e.overridden) c.units[e.size] += items;
        else c.plain += items;
    }
}

void MarkAssembly(Translation& t, int slot) {
    SymbolEntry& e = t.syms.symbol[static_cast<size_t>(slot)];
    e.value = 1;  // an assembly label
    e.size = 2;
    e.array = 2;  // declared as long[1]: an array to the method pass
}

bool IsAssemblyLabel(const Translation& t, int slot) {
    const SymbolEntry& e = t.syms.symbol[static_cast<size_t>(slot)];
    return e.type == SYM_DAT && e.value == 1;
}

// Counting read: registers each label once (a second label of the same name gets
// -1) and credits the data lines to the most recent label; assembly lines credit
// nothing, and a label alone on its line followed by assembly is an assembly
// label. Returns the slots of the label lines in source order.
// A DAT label is a variable at namespace scope: a name C++ declares there
// ("main") is renamed on this object's side, in every place it is written.
int AddDatLabel(Translation& t, const char* name) {
    int slot = AddSymbol(t.syms, name, 0, SYM_DAT);
    if (IsGlobalName(name)) t.syms.symbol[static_cast<size_t>(slot)].cpp = CopyString(t.syms, std::string(name) + "_");
    return slot;
}

std::vector<int> CountDats(Translation& t) {
    std::vector<int> labels;
    std::unordered_map<int, LabelCount> counts;
    std::unordered_set<std::string> names;
    int current = -1;
    int pending = -1;  // a label alone on the line before
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (!IsDatLine(lr)) continue;
        const TokenList& line = lr.tokens;
        DatLine dl = Classify(line);
        int slot = -1;
        if (dl.labeled) {
            if (names.insert(UpperKey(line[0])).second) slot = AddDatLabel(t, line[0]);
            labels.push_back(slot);
        }
        if (dl.kind == DL_ASM) {
            if (pending >= 0) MarkAssembly(t, pending);
            if (slot >= 0) MarkAssembly(t, slot);
            current = pending = -1;
            continue;
        }
        pending = dl.kind == DL_LABEL ? slot : -1;
        if (dl.labeled) current = slot;
        if (dl.kind != DL_DATA || current < 0) continue;
        SetSymbolSize(t.syms, current, SizeNameCode(line[dl.size]));
        CountLine(t, line, dl.size, counts[current]);
    }
    for (const auto& [slot, c] : counts) {
        int declared = t.syms.symbol[static_cast<size_t>(slot)].size;
        long total = c.plain;
        for (int item = 0; item < 3; ++item) total += c.units[item] * Factor(item, declared);
        SetSymbolArray(t.syms, slot, total > INT_MAX ? INT_MAX : static_cast<int>(total));
    }
    return labels;
}

void StartDeclaration(Translation& t, int label, DatEmission& em, Out& out) {
    DatState& ds = em.ds;
    CheckDatState(ds, 1, out);
    const SymbolEntry& e = t.syms.symbol[static_cast<size_t>(label)];
    std::string name = SymbolName(t.syms, label);
    int len = static_cast<int>(std::strlen(e.name));
    if (e.array > 1) {
        Writef(out, "static %s %s[%d] = {", hubTypes[e.size], name.c_str(), e.array);
        ds.column = len + 20;
        ds.form = DAT_ARRAY;
    } else {
        Writef(out, "static %s %s = ", hubTypes[e.size], name.c_str());
        ds.column = len + 15;
        ds.form = DAT_SCALAR;
    }
    ds.written = 0;
    ds.elements = 0;
    ds.size = e.size;
    ds.label = label;
    em.declared[static_cast<size_t>(label)] = 1;
}

void WriteText(DatState& ds, const std::string& text, int width, int elements, Out& out) {
    CheckDatState(ds, 0, out);
    Write(out, text);
    ds.column += width;
    ds.elements += elements;
}

void FlushDeferred(DatState& ds, Out& out) {
    for (; ds.deferred > 0; --ds.deferred) WriteText(ds, "0", 1, 1, out);
}

// One element of the declaration. A value naming a label declared further down
// is written as 0 here and set by the links after the last declaration.
void WritePiece(Translation& t, DatEmission& em, std::string text, int width, bool forward, Out& out) {
    DatState& ds = em.ds;
    FlushDeferred(ds, out);
    if (forward && ds.label >= 0) {
        std::string target = SymbolName(t.syms, ds.label);
        if (ds.form == DAT_ARRAY) target += "[" + std::to_string(ds.elements) + "]";
        em.links.push_back(target + " = " + text);
        text = "0";
        width = 1;
    }
    WriteText(ds, text, width, 1, out);
}

std::string Hex(unsigned long value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%lX", value);
    return buf;
}

std::string Cast(int size) { return std::string("(") + types[size] + ")"; }

// Spin stores a DAT value in its size, dropping the high bits; a C++ braced
// initializer refuses a constant that does not fit. An element gets a cast to the
// declaration's type unless it is known to fit: a byte or word value that folds
// into its range, a long without a literal beyond $7FFF_FFFF (a long is 32 bits
// on the narrowest target, where 0x80000000 is unsigned, also behind a minus).
std::string WithCast(int size, const ConstValue& v, const std::string& text, bool primary) {
    static const long kMax[] = {0xFF, 0xFFFF};
    bool need = size < 2 ? !(v.ok && v.i >= 0 && v.i <= kMax[size]) : v.wide;
    if (!need) return text;
    return Cast(size) + (primary ? text : "(" + text + ")");
}

// The pieces of a value wider than the declaration, low piece first.
std::vector<std::string> SplitPieces(int size, int factor, const ConstValue& v, const std::string& text,
                                     bool primary) {
    std::vector<std::string> pieces;
    unsigned long mask = size == 0 ? 0xFF : 0xFFFF;
    std::string base = primary ? text : "(" + text + ")";
    for (int k = 0; k < factor; ++k) {
        int shift = 8 * SizeBytes(size) * k;
        if (v.ok) {
            pieces.push_back(Hex((static_cast<unsigned long>(v.i) & 0xFFFFFFFFul) >> shift & mask));
        } else {
            pieces.push_back(Cast(size) + (k == 0 ? base : "(" + base + " >> " + std::to_string(shift) + ")"));
        }
    }
    return pieces;
}

void WriteString(Translation& t, const Element& e, int factor, DatEmission& em, Out& out) {
    const char* token = e.value[0];
    int chars = StringChars(token);
    if (chars == 0) return;  // the empty string is no element
    for (long r = 0; r < e.repeat; ++r) {
        FlushDeferred(em.ds, out);
        if (factor == 1) {
            std::string text = StringConstant(t.syms, token);
            WriteText(em.ds, text, static_cast<int>(text.size()), chars, out);
            continue;
        }
        for (int k = 1; k <= chars; ++k) {
            ConstValue v;
            v.ok = true;
            v.i = static_cast<unsigned char>(token[k]);
            for (const std::string& piece : SplitPieces(em.ds.size, factor, v, "", true))
                WritePiece(t, em, piece, static_cast<int>(piece.size()), false, out);
        }
    }
}

void WriteElement(Translation& t, const Element& e, DatEmission& em, Out& out) {
    if (e.empty) return;
    int size = em.ds.size;
    int factor = e.overridden ? Factor(e.size, size) : 1;
    if (e.stringOnly) {
        WriteString(t, e, factor, em, out);
        return;
    }
    ValueContext cx{&t};
    cx.dat = true;
    cx.declared = &em.declared;
    std::string text = JoinItems(ConvertValue(cx, e.value));
    bool primary = cx.primary;
    int width = static_cast<int>(text.size()) + e.unwritten;
    ConstValue v = EvaluateValue(t, e.value);
    if (v.ok && v.isFloat) {  // a float in DAT data is its 32-bit pattern
        text = Hex(static_cast<unsigned long>(v.i) & 0xFFFFFFFFul);
        width = static_cast<int>(text.size());
        primary = true;
        v.wide = v.i < 0;
    }
    std::vector<std::string> pieces;
    if (factor == 1) {
        std::string cast = WithCast(size, v, text, primary);
        width += static_cast<int>(cast.size() - text.size());
        pieces.push_back(cast);
    } else {
        pieces = SplitPieces(size, factor, v, text, primary);
    }
    for (long r = 0; r < e.repeat; ++r)
        for (const std::string& piece : pieces) {
            // Zeros of a repeat wait: the ones that end an array need not be written.
            if (e.repeat > 1 && piece == "0") {
                em.ds.deferred++;
                continue;
            }
            int w = factor == 1 ? width : static_cast<int>(piece.size());
            WritePiece(t, em, piece, w, cx.forward, out);
        }
}

void PrintComment(const char* token, DatState& ds, Out& out) {
    // A scalar's value is complete: a separator there would not compile.
    if (!(ds.form == DAT_SCALAR && ds.written)) CheckDatState(ds, 0, out);
    Writef(out, " //%s\n", token + 1);
    ds.column = 0;
    ds.written = 0;
}

// A source line carried as a comment: as written, less a "dat" keyword that the
// line loop split off. A final backslash would join the next output line to the
// comment, so such a line gets a closing "//".
void CarryLine(const std::string& raw, Out& out) {
    const char* p = SkipChars(raw.c_str(), " \t");
    const char* text = raw.c_str();
    bool keyword = std::tolower(static_cast<unsigned char>(p[0])) == 'd' &&
                   std::tolower(static_cast<unsigned char>(p[1])) == 'a' &&
                   std::tolower(static_cast<unsigned char>(p[2])) == 't' && (p[3] == ' ' || p[3] == '\t');
    if (keyword) text = SkipChars(p + 3, " \t");
    std::string line(text);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty() && line.back() == '\\') line += " //";
    Writef(out, "// %s\n", line.c_str());
}

void CarryAssembly(Translation& t, const LineReader& lr, int label, DatEmission& em, Out& out) {
    CheckDatState(em.ds, 1, out);
    if (label >= 0 && !em.declared[static_cast<size_t>(label)]) {
        Writef(out, "static hub_long %s[1] = {0};\n", SymbolName(t.syms, label).c_str());
        em.declared[static_cast<size_t>(label)] = 1;
    }
    CarryLine(lr.line, out);
    em.afterAssembly = true;
}

void WriteLinks(Translation& t, const DatEmission& em, Out& out) {
    if (em.links.empty()) return;
    Write(out, "// DAT data naming labels declared further down, set before main runs\n");
    Writef(out, "static const int %s_dat_links = (\n", t.name.c_str());
    for (const std::string& link : em.links) Writef(out, "    %s,\n", link.c_str());
    Write(out, "    0);\n");
}

}  // namespace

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

void ProcessDat(Translation& t, const TokenList& line, int label, DatEmission& em, Out& out) {
    int n = line.count();
    int i = 0;  // where the size name stands
    if (label >= 0) {
        StartDeclaration(t, label, em, out);
        i = 1;
    }
    // The data follow a size name; a line without one carries only its comment.
    if (i < n && SizeNameCode(line[i]) >= 0)
        for (const Element& e : Elements(t, line, i)) WriteElement(t, e, em, out);
    if (n > 0 && line[n - 1][0] == '\'') PrintComment(line[n - 1], em.ds, out);
}

void ProcessDats(Translation& t, Out& out) {
    Write(out, "// DAT VARIABLES\n");
    CollectConstants(t);
    std::vector<int> labels = CountDats(t);
    DatEmission em;
    em.declared.assign(static_cast<size_t>(t.syms.numsym()), 0);
    size_t next = 0;
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (!IsDatLine(lr)) continue;
        t.line = lr.lineNumber;
        DatLine dl = Classify(lr.tokens);
        int label = -1;
        bool duplicate = false;
        if (dl.labeled) {
            label = next < labels.size() ? labels[next++] : -1;
            duplicate = label < 0;
        }
        // A second label of one name is declared once: its line is carried.
        if (dl.kind == DL_ASM || duplicate || (label >= 0 && IsAssemblyLabel(t, label))) {
            CarryAssembly(t, lr, label, em, out);
            continue;
        }
        if (!dl.labeled && em.ds.form == DAT_NONE) {
            // Data after assembly code and before the next label belong to the
            // assembly image; before the first label they belong to nothing.
            if (em.afterAssembly) CarryLine(lr.line, out);
            continue;
        }
        ProcessDat(t, lr.tokens, label, em, out);
    }
    CheckDatState(em.ds, 1, out);
    WriteLinks(t, em, out);
    Write(out, "\n");
}
