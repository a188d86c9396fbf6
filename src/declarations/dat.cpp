// DAT emission: the object's DAT is one image, as the chip lays it out: a struct
// <object>_Dat whose members are the runs of data in the order written (a run is
// the data of one size from a label, or from a change of size, up to the next),
// each of the runtime's hub type of its size (which every cog reads and writes
// atomically), an array of them when it has more than one element. C++ lays
// the members out as Spin does: longs at multiples of 4, words of 2. The image
// is placed in the hub once, shared by every instance of the object; each label is a
// reference to its place in it, spin_base the image's hub address. An
// instruction is one long of data, the assembler's (src/assembler/), written
// with its source line beside it; org, res and fit move the cog address
// without taking hub bytes, and "file" includes a file's bytes. A counting
// read lays the image out and gives every label its hub offset and its cog
// address; a writing read emits it, wrapping long initializer lines by an
// estimated column.
#include <cctype>
#include <climits>
#include <cstring>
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
    DL_CODE,   // an instruction (after the label and a condition, if any)
    DL_ORG,    // the directives
    DL_RES,
    DL_FIT,
    DL_FILE,
    DL_LABEL,  // a label alone, perhaps with a comment
    DL_OTHER,  // a label and anything else
};

struct DatLine {
    int kind;
    bool labeled;     // the first token is a global label
    bool local;       // the first token is a local label (":loop")
    int at = 0;       // index of the size name, the condition, the mnemonic or the directive
};

int AssemblyKind(const char* word) {
    static const int kDirective[] = {DL_FILE, DL_FIT, DL_ORG, DL_RES};
    int d = AsmDirective(word);
    return d >= 0 ? kDirective[d] : DL_CODE;
}

DatLine Classify(const TokenList& line) {
    const char* first = line[0];
    if (SizeNameCode(first) >= 0) return {DL_DATA, false, false, 0};
    // ":loop" is a local label of assembly code. A word of the instruction set
    // followed by a size name is a data label all the same ("neg long -1").
    bool sized = line.count() > 1 && SizeNameCode(line[1]) >= 0;
    bool local = first[0] == ':';
    if (!local && IsAssemblyWord(first) && !sized) return {AssemblyKind(first), false, false, 0};
    if (line.count() == 1 || line[1][0] == '\'') return {DL_LABEL, !local, local, 0};
    if (SizeNameCode(line[1]) >= 0) return {DL_DATA, !local, local, 1};
    if (IsAssemblyWord(line[1])) return {AssemblyKind(line[1]), !local, local, 1};
    return {DL_OTHER, !local, local, 1};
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
    return std::isalnum(c) || c == '_' || c == '$' || c == '%' || c == '"' || (c == ':' && token[1]);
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

// A count may name labels and "$" ("long 0[buf + 16 - $]").
long RepeatCount(Translation& t, const TokenView& count, const AsmHere& here) {
    ConstValue v = EvaluateAsmValue(t, count, here);
    if (!v.ok || v.isFloat || v.i > kMaxRepeat) return 1;
    return v.i < 0 ? 0 : v.i;
}

Element MakeElement(Translation& t, TokenView tokens, int& size, bool& overridden, const AsmHere& here) {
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
        e.repeat = RepeatCount(t, TokenView(tokens.begin() + static_cast<long>(bracket) + 1, tokens.end() - 1), here);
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
std::vector<Element> Elements(Translation& t, const TokenList& line, int sizePos, const AsmHere& here) {
    std::vector<Element> elements;
    int size = SizeNameCode(line[sizePos]);
    bool overridden = false;
    TokenView data;
    for (int i = sizePos + 1; i < line.count() && line[i][0] != '\''; ++i) data.push_back(line[i]);
    for (const TokenView& item : SplitAtCommas(data)) elements.push_back(MakeElement(t, item, size, overridden, here));
    return elements;
}

// Counted elements by item size, before the declared size is known.
struct LabelCount {
    long units[3] = {0, 0, 0};  // items of a size set inside a line, by size code
    long plain = 0;             // every other element
};

void CountLine(Translation& t, const TokenList& line, int sizePos, const AsmHere& here, LabelCount& c) {
    std::vector<Element> elements = Elements(t, line, sizePos, here);
    for (const Element& e : elements) {
        long items = (e.stringOnly ? StringChars(e.value[0]) : 1) * e.repeat;
        if (e.overridden) c.units[e.size] += items;
        else c.plain += items;
    }
}

// A DAT label is a variable at namespace scope: a name C++ declares there
// ("main") is renamed on this object's side, in every place it is written.
int AddDatLabel(Translation& t, const char* name) {
    int slot = AddSymbol(t.syms, name, 0, SYM_DAT);
    if (IsGlobalName(name)) t.syms.symbol[static_cast<size_t>(slot)].cpp = CopyString(t.syms, std::string(name) + "_");
    return slot;
}

long Align(long offset, int size) {
    long bytes = SizeBytes(size);
    return (offset + bytes - 1) / bytes * bytes;
}

// A label alone on its line, not placed until the data after it is known.
struct Pending {
    int slot;
    int line;
    long hub, cog;  // where the label lies: where the data before it ended
};

// The counting read's position in the image: the hub offset is where the
// members end, the cog address moves with the data and instructions and is
// set by org and moved on by res, neither of which takes hub bytes.
struct Layout {
    Translation& t;
    long offset = 0;
    long cog = 0;   // bytes
    int size = 0;   // of the data before: a label alone takes it (byte at the start)
    int open = -1;  // the member that a next data line of its size continues
    int scope = -1; // the last global label, whose local labels follow it
    std::vector<Pending> pending;
};

DatMember& NewMember(Layout& l, int size, int line, const std::string& name) {
    DatMember m;
    m.name = name;
    m.size = size;
    m.startLine = line;
    l.t.dat.members.push_back(m);
    return l.t.dat.members.back();
}

// The bytes that org, res or fit left between the last member and the next,
// which C++ would not leave: a member of zeros fills them.
void AddPadding(Layout& l, int size, int line) {
    std::vector<DatMember>& members = l.t.dat.members;
    if (members.empty()) return;
    const DatMember& last = members.back();
    long end = last.offset + last.count * SizeBytes(last.size);
    long at = Align(l.offset, size);
    if (at <= Align(end, size)) return;
    DatMember& pad = NewMember(l, 0, line, "spin_dat" + std::to_string(members.size()));
    pad.offset = end;
    pad.count = at - end;
    pad.padding = true;
}

int AddMember(Layout& l, int size, int line, int slot) {
    AddPadding(l, size, line);
    DatMember m;
    size_t index = l.t.dat.members.size();
    m.name = slot >= 0 ? SymbolName(l.t.syms, slot) : "spin_dat" + std::to_string(index);
    m.size = size;
    m.offset = Align(l.offset, size);
    m.startLine = line;
    l.t.dat.members.push_back(m);
    l.offset = m.offset;
    return static_cast<int>(index);
}

void Place(Layout& l, int slot, int member, bool overlay, int size, long hub, long cog) {
    if (slot < 0) return;
    l.t.dat.bySlot[slot] = l.t.dat.labels.size();
    l.t.dat.labels.push_back({slot, DatPlace{member, overlay, size, hub, cog}});
}

void EndMember(Layout& l) { l.open = -1; }

// The labels alone before data of `size`, or before the end (size -1). Spin puts
// such a label where the data before it ended, at that data's size: before data
// of the same size it names that data. Otherwise it is a member of no element
// (a zero-length array), which takes no room: it lies in the gap that aligns
// wider data, or over the first bytes of other data, as in Spin. Returns the
// member that the data (of the line `line`) begins, -1 when it needs one of its
// own.
int PlacePending(Layout& l, int size, int line) {
    if (l.pending.empty()) return -1;
    bool same = size == l.size;
    int member = AddMember(l, l.size, same ? line : l.pending[0].line, l.pending[0].slot);
    for (const Pending& p : l.pending) Place(l, p.slot, member, !same, l.size, p.hub, p.cog);
    l.pending.clear();
    return same ? member : -1;
}

// Items of `size` from the line `number`, labelled with `slot` (-1: none): in
// the open member when it continues it, else in a new one. The label lies at
// the aligned place of the first item, where it is placed before the items are
// counted (a count may name it: "extra byte 0[N - (@extra - @start)]").
void OpenItems(Layout& l, int size, bool labeled, int slot, int number) {
    int member = PlacePending(l, size, number);
    if (member < 0 && (labeled || l.open < 0 || l.t.dat.members[static_cast<size_t>(l.open)].size != size)) {
        EndMember(l);
        member = AddMember(l, size, number, slot);
    }
    l.offset = Align(l.offset, size);
    l.cog = Align(l.cog, size);
    if (member >= 0) {
        l.open = member;
        Place(l, slot, member, false, size, l.offset, l.cog);
    }
    l.size = size;
}

void AddItems(Layout& l, long elements) {
    l.t.dat.members[static_cast<size_t>(l.open)].count += elements;
    l.offset += elements * SizeBytes(l.size);
    l.cog += elements * SizeBytes(l.size);
}

long DataElements(Translation& t, const TokenList& line, int sizePos, const AsmHere& here) {
    int size = SizeNameCode(line[sizePos]);
    LabelCount c;
    CountLine(t, line, sizePos, here, c);
    long elements = c.plain;
    for (int item = 0; item < 3; ++item) elements += c.units[item] * Factor(item, size);
    return elements;
}

// The operand of org, res or fit, `fallback` when the line has none.
long DirectiveValue(Layout& l, const TokenList& line, int at, long fallback) {
    TokenView value;
    for (int k = at + 1; k < line.count() && line[k][0] != '\''; ++k) value.push_back(line[k]);
    if (value.empty()) return fallback;
    AsmHere here{l.cog, l.scope};
    ConstValue v = EvaluateAsmValue(l.t, value, here);
    if (v.ok && !v.isFloat) return v.i;
    AddError(l.t, "no constant value: " + SpinTokensText(value));
    return fallback;
}

constexpr long kCogLimit = 0x1F0;  // longs: the special registers follow

// org, res and fit: a label on the line is a long of no element here, the cog
// address aligned; then the cog address moves. The hub does not.
void LayDirective(Layout& l, const TokenList& line, const DatLine& dl, int slot, int number) {
    if (dl.labeled || !l.pending.empty()) {
        OpenItems(l, 2, dl.labeled, slot, number);
    } else {
        l.offset = Align(l.offset, 2);
        l.cog = Align(l.cog, 2);
    }
    EndMember(l);
    // Without an operand: org 0, res 1, fit $1F0.
    long value = DirectiveValue(l, line, dl.at, dl.kind == DL_FIT ? kCogLimit : dl.kind == DL_RES ? 1 : 0);
    if (dl.kind == DL_ORG) {
        if (value < 0 || value > kCogLimit) AddError(l.t, "org beyond $1F0: " + std::to_string(value));
        else l.cog = value * 4;
    } else if (dl.kind == DL_RES) {
        if (value < 0) value = 0;
        l.cog += value * 4;
        if (l.cog > kCogLimit * 4) AddError(l.t, "res beyond $1F0");
    } else if (l.cog > value * 4) {
        AddError(l.t, "fit " + std::to_string(value) + " exceeded: the code reaches " + std::to_string(l.cog / 4));
    }
}

// "file": the named file's bytes, looked for beside the source, then in the
// library folders.
bool ReadDatFile(Translation& t, const TokenList& line, int at, std::vector<char>& bytes) {
    if (at + 1 >= line.count() || line[at + 1][0] != '"') {
        AddError(t, "file takes a quoted file name");
        return false;
    }
    std::string name(line[at + 1] + 1);
    if (!name.empty() && name.back() == '"') name.pop_back();
    std::vector<std::string> dirs{t.dir};
    dirs.insert(dirs.end(), t.libraryDirs.begin(), t.libraryDirs.end());
    for (const std::string& dir : dirs) {
        std::string text;
        std::string path = dir.empty() ? name : dir + (dir.back() == '/' ? "" : "/") + name;
        if (ReadWholeFile(path, text)) {
            bytes.assign(text.begin(), text.end());
            return true;
        }
    }
    AddError(t, "cannot read file \"" + name + "\"");
    return false;
}

void LayFile(Layout& l, const TokenList& line, const DatLine& dl, int slot, int number) {
    std::vector<char>& bytes = l.t.dat.files[number];
    ReadDatFile(l.t, line, dl.at, bytes);
    OpenItems(l, 0, dl.labeled, slot, number);
    AddItems(l, static_cast<long>(bytes.size()));
    EndMember(l);
}

// The bytes of the object's method and object table, which the chip puts before
// the image: a long of counts, a long per method and one per object instance.
long TableBytes(Translation& t) {
    long longs = 1;
    LineReader lr(t.src);
    while (NextCodeLine(lr))
        if (lr.mode == MODE_PUB && (StrCompNoCase(lr.tokens[0], "pub") == 0 || StrCompNoCase(lr.tokens[0], "pri") == 0))
            ++longs;
    for (int slot = 0; slot < t.syms.numsym(); ++slot) {
        if (GetSymbolType(t.syms, slot) != SYM_OBJECT) continue;
        auto count = t.objectCounts.find(slot);
        long n = 1;
        if (count != t.objectCounts.end()) {
            TokenView tokens;
            for (const std::string& s : count->second) tokens.push_back(s.c_str());
            ConstValue v = EvaluateValue(t, tokens);
            n = v.ok && !v.isFloat && v.i > 0 ? v.i : 1;
        }
        longs += n;
    }
    return longs * 4;
}

// A local label: the cog address it names, in the scope of the global label
// before it.
void AddLocal(Layout& l, const char* name, long cog) {
    auto [at, fresh] = l.t.dat.locals.emplace(std::to_string(l.scope) + UpperKey(name), cog);
    if (!fresh) AddError(l.t, std::string("duplicate label: ") + name);
    (void)at;
}

void LayLine(Layout& l, const TokenList& line, const DatLine& dl, int slot, int number) {
    switch (dl.kind) {
    case DL_DATA: {
        OpenItems(l, SizeNameCode(line[dl.at]), dl.labeled, slot, number);
        const DatLineInfo& info = l.t.dat.lines.back();
        AddItems(l, DataElements(l.t, line, dl.at, AsmHere{info.cog, info.scope}));
        return;
    }
    case DL_CODE:
        OpenItems(l, 2, dl.labeled, slot, number);
        AddItems(l, 1);
        l.t.dat.members[static_cast<size_t>(l.open)].code = true;
        return;
    case DL_ORG:
    case DL_RES:
    case DL_FIT:
        LayDirective(l, line, dl, slot, number);
        return;
    case DL_FILE:
        LayFile(l, line, dl, slot, number);
        return;
    default:
        if (dl.kind == DL_OTHER) AddError(l.t, std::string("unknown instruction: ") + line[dl.at]);
        EndMember(l);
        if (slot >= 0) l.pending.push_back({slot, number, l.offset, l.cog});
    }
}

// The cog address at which the line's first item lies.
long ItemCog(const Layout& l, const TokenList& line, const DatLine& dl) {
    if (dl.kind == DL_DATA) return Align(l.cog, SizeNameCode(line[dl.at]));
    if (dl.kind == DL_CODE || dl.kind == DL_ORG || dl.kind == DL_RES || dl.kind == DL_FIT) return Align(l.cog, 2);
    return l.cog;
}

// Counting read: registers each label once (a second label of the same name is
// an error, and gets no symbol) and lays the image out into t.dat.
void LayOutDat(Translation& t) {
    std::unordered_set<std::string> names;
    t.dat = DatLayout();
    t.dat.table = TableBytes(t);
    Layout l{t, 0, 0, 0, -1, -1, {}};
    int number = 0;
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (!IsDatLine(lr)) continue;
        t.line = lr.lineNumber;
        const TokenList& line = lr.tokens;
        DatLine dl = Classify(line);
        int slot = -1;
        if (dl.labeled) {
            if (names.insert(UpperKey(line[0])).second) slot = AddDatLabel(t, line[0]);
            else AddError(t, std::string("duplicate label: ") + line[0]);
            if (slot >= 0) l.scope = slot;
        }
        long cog = ItemCog(l, line, dl);
        if (dl.local) AddLocal(l, line[0], cog);
        t.dat.lines.push_back({cog, l.scope});
        LayLine(l, line, dl, slot, number);
        ++number;
    }
    EndMember(l);
    PlacePending(l, -1, number);
    for (auto& [slot, place] : t.dat.labels) {
        const DatMember& m = t.dat.members[static_cast<size_t>(place.member)];
        long count = m.count;
        place.overlay = place.overlay || count == 0;  // "byte 9[0]", "x long": no element either
        if (place.overlay) count = 1;
        else if (m.code && count == 1) count = 2;  // declared as an array: one to the method pass too
        SetSymbolSize(t.syms, slot, place.size);
        SetSymbolArray(t.syms, slot, count > INT_MAX ? INT_MAX : static_cast<int>(count));
    }
}

// "hub_long" or "hub_longs<n>" for a member of n elements; a member of code is
// an array, one instruction too (its lines end in a comma and their comment).
bool IsArray(const DatMember& m) { return m.count > 1 || m.code; }

std::string MemberType(const DatMember& m) {
    if (!IsArray(m)) return hubTypes[m.size];
    return std::string(hubTypes[m.size]) + "s<" + std::to_string(m.count) + ">";
}

void StartDeclaration(const DatMember& m, DatState& ds, Out& out) {
    CheckDatState(ds, 1, out);
    std::string head = "    " + MemberType(m) + " " + m.name + (IsArray(m) ? " = {" : " = ");
    Write(out, head);
    ds.column = static_cast<int>(head.size());
    if (m.code) {  // the instructions one per line, below the declaration
        Write(out, "\n");
        ds.column = 0;
    }
    ds.form = IsArray(m) ? DAT_ARRAY : DAT_SCALAR;
    ds.written = 0;
    ds.elements = 0;
    ds.size = m.size;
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

void WritePiece(DatState& ds, const std::string& text, int width, Out& out) {
    FlushDeferred(ds, out);
    WriteText(ds, text, width, 1, out);
}

std::string Cast(int size) { return std::string("(") + types[size] + ")"; }

// Spin stores a DAT value in its size, dropping the high bits; a C++ braced
// initializer refuses a constant that does not fit. A byte or word element gets
// a cast to its type unless it is known to fit, a value that folds into its
// range. A long needs none: every value is an int32_t, a literal with bit 31
// set too (int32_t(0x80000000)).
std::string WithCast(int size, const ConstValue& v, const std::string& text, bool primary) {
    static const long kMax[] = {0xFF, 0xFFFF};
    if (size == 2 || (v.ok && v.i >= 0 && v.i <= kMax[size])) return text;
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
            pieces.push_back(HexText(static_cast<long>((static_cast<unsigned long>(v.i) & 0xFFFFFFFFul) >> shift & mask)));
        } else {
            pieces.push_back(Cast(size) + (k == 0 ? base : "(" + base + " >> " + std::to_string(shift) + ")"));
        }
    }
    return pieces;
}

void WriteString(Translation& t, const Element& e, int factor, DatState& ds, Out& out) {
    const char* token = e.value[0];
    int chars = StringChars(token);
    if (chars == 0) return;  // the empty string is no element
    for (long r = 0; r < e.repeat; ++r) {
        FlushDeferred(ds, out);
        if (factor == 1) {
            std::string text = StringConstant(t.syms, token);
            WriteText(ds, text, static_cast<int>(text.size()), chars, out);
            continue;
        }
        for (int k = 1; k <= chars; ++k) {
            ConstValue v;
            v.ok = true;
            v.i = static_cast<unsigned char>(token[k]);
            for (const std::string& piece : SplitPieces(ds.size, factor, v, "", true))
                WritePiece(ds, piece, static_cast<int>(piece.size()), out);
        }
    }
}

// `here` is where the element lies, for "$"; it moves past the element.
void WriteElement(Translation& t, const Element& e, AsmHere& here, DatState& ds, Out& out) {
    if (e.empty) return;
    int size = ds.size;
    int factor = e.overridden ? Factor(e.size, size) : 1;
    if (e.stringOnly) {
        WriteString(t, e, factor, ds, out);
        here.cog += StringChars(e.value[0]) * e.repeat * factor * SizeBytes(size);
        return;
    }
    ValueContext cx{&t};
    cx.dat = true;
    cx.here = &here;
    std::string text = JoinItems(ConvertValue(cx, e.value));
    bool primary = cx.primary;
    int width = static_cast<int>(text.size()) + e.unwritten;
    ConstValue v = EvaluateAsmValue(t, e.value, here);
    here.cog += e.repeat * factor * SizeBytes(size);
    if (const char* label = UnalignedLabel(t, e.value)) AddError(t, std::string("address is not long: ") + label);
    if (v.ok && v.isFloat) {  // a float in DAT data is its 32-bit pattern
        text = HexText(v.i);
        width = static_cast<int>(text.size());
        primary = true;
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
                ds.deferred++;
                continue;
            }
            int w = factor == 1 ? width : static_cast<int>(piece.size());
            WritePiece(ds, piece, w, out);
        }
}

void PrintComment(const char* token, DatState& ds, Out& out) {
    // A scalar's value is complete: a separator there would not compile.
    if (!(ds.form == DAT_SCALAR && ds.written)) CheckDatState(ds, 0, out);
    Writef(out, " //%s\n", token + 1);
    ds.column = 0;
    ds.written = 0;
}

// A source line as a comment shows it: as written, its blanks each one space,
// less a "dat" keyword that the line loop split off. A final backslash would
// join the next output line to the comment, so such a line gets a closing "//".
std::string CommentText(const std::string& raw) {
    const char* p = SkipChars(raw.c_str(), " \t");
    bool keyword = std::tolower(static_cast<unsigned char>(p[0])) == 'd' &&
                   std::tolower(static_cast<unsigned char>(p[1])) == 'a' &&
                   std::tolower(static_cast<unsigned char>(p[2])) == 't' && (p[3] == ' ' || p[3] == '\t');
    if (keyword) p = SkipChars(p + 3, " \t");
    std::string line;
    for (; *p; ++p) {
        bool blank = *p == ' ' || *p == '\t';
        if (blank && (line.empty() || line.back() == ' ')) continue;
        line += blank ? ' ' : *p;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty() && line.back() == '\\') line += " //";
    return line;
}

void CarryLine(const std::string& raw, Out& out) { Writef(out, "    // %s\n", CommentText(raw).c_str()); }

}  // namespace

void CheckDatState(DatState& ds, int close, Out& out) {
    if (ds.form == DAT_NONE) return;
    if (close) {
        if (ds.form == DAT_SCALAR && ds.elements == 0) {  // a label without data is 0
            CheckDatState(ds, 0, out);
            Write(out, "0");
        }
        if (ds.column == 0) Write(out, "    ");  // after a comment line: at the member's indent
        Write(out, ds.form == DAT_SCALAR ? ";\n" : "};\n");
        ds = DatState();
        return;
    }
    if (ds.written) {
        if (ds.column > 70) {
            Write(out, ",\n        ");
            ds.column = 8;
        } else {
            Write(out, ", ");
            ds.column += 2;
        }
    } else if (ds.column == 0) {  // the last output ended a comment line
        Write(out, "        ");
        ds.column = 8;
    }
    ds.written = 1;
}

namespace {

// The writing read's position: the open declaration and the next member.
struct Emission {
    Translation& t;
    DatState ds;
    size_t next = 0;  // index of the next member to declare
    int line = 0;     // DAT lines read so far
};

// Declares the members whose text the current line opens: padding and a member
// of no element whole, a data member up to its first value.
void StartMembers(Emission& em, Out& out) {
    const std::vector<DatMember>& members = em.t.dat.members;
    for (; em.next < members.size() && members[em.next].startLine == em.line; ++em.next) {
        const DatMember& m = members[em.next];
        CheckDatState(em.ds, 1, out);
        if (m.padding) Writef(out, "    %s %s = %s;\n", MemberType(m).c_str(), m.name.c_str(), IsArray(m) ? "{}" : "0");
        else if (m.count == 0) Writef(out, "    %s %s[0];\n", hubTypes[m.size], m.name.c_str());
        else StartDeclaration(m, em.ds, out);
    }
}

// The data after the size name at `sizePos`, and the line's comment: inside the
// open declaration, or on a line of its own.
void WriteLine(Emission& em, const TokenList& line, int sizePos, Out& out) {
    int n = line.count();
    if (sizePos >= 0 && em.ds.form != DAT_NONE) {
        const DatLineInfo& info = em.t.dat.lines[static_cast<size_t>(em.line)];
        AsmHere here{info.cog, info.scope};
        for (const Element& e : Elements(em.t, line, sizePos, here)) WriteElement(em.t, e, here, em.ds, out);
    }
    if (n == 0 || line[n - 1][0] != '\'') return;
    if (em.ds.form != DAT_NONE) PrintComment(line[n - 1], em.ds, out);
    else Writef(out, "    //%s\n", line[n - 1] + 1);
}

// Ends an element line of the open array with the source line as its comment.
void EndWithSource(Emission& em, const std::string& raw, Out& out) {
    Writef(out, ",  // %s\n", CommentText(raw).c_str());
    em.ds.column = 0;
    em.ds.written = 0;
}

// An instruction's long, assembled where the counting read put it.
void WriteInstruction(Emission& em, const TokenList& line, const DatLine& dl, const std::string& raw, Out& out) {
    const DatLineInfo& info = em.t.dat.lines[static_cast<size_t>(em.line)];
    AsmLong a = AssembleInstruction(em.t, line, dl.at, AsmHere{info.cog, info.scope});
    if (!a.error.empty()) AddError(em.t, a.error);
    if (em.ds.form == DAT_NONE) return;
    std::string text = a.text.empty() ? HexText(static_cast<long>(a.value)) : a.text;
    WritePiece(em.ds, text, static_cast<int>(text.size()), out);
    EndWithSource(em, raw, out);
}

// A file's bytes, with the "file" line as the comment of the last.
void WriteFile(Emission& em, const std::string& raw, Out& out) {
    auto bytes = em.t.dat.files.find(em.line);
    if (em.ds.form == DAT_NONE || bytes == em.t.dat.files.end() || bytes->second.empty()) {
        CarryLine(raw, out);
        return;
    }
    for (char c : bytes->second) {
        std::string text = std::to_string(static_cast<unsigned char>(c));
        WritePiece(em.ds, text, static_cast<int>(text.size()), out);
    }
    if (em.ds.form == DAT_ARRAY) EndWithSource(em, raw, out);
}

void WriteReferences(Translation& t, Out& out) {
    const std::string image = t.name + "_dat";
    Writef(out, "static %s_Dat& %s = spin_host::New<%s_Dat>();\n", t.name.c_str(), image.c_str(), t.name.c_str());
    // The object's base, which "@@" adds to: its method and object table lies before the image.
    Writef(out, "static const int32_t spin_base = ADDR(&%s) - %ld;\n", image.c_str(), t.dat.table);
    for (const auto& [slot, place] : t.dat.labels) {
        const DatMember& m = t.dat.members[static_cast<size_t>(place.member)];
        std::string name = SymbolName(t.syms, slot);
        std::string type = MemberType(m);
        std::string target = image + "." + m.name;
        if (place.overlay) {
            type = hubTypes[place.size];
            target = "reinterpret_cast<" + type + "&>(" + target + ")";
        }
        Writef(out, "[[maybe_unused]] static %s& %s = %s;\n", type.c_str(), name.c_str(), target.c_str());
    }
}

}  // namespace

// The image's struct, written line by line, then its place in the hub and the
// labels. Every object has one, empty without DAT: method code reaches the
// image through spin_base.
void ProcessDats(Translation& t, Out& out) {
    Write(out, "// DAT VARIABLES\n");
    CollectConstants(t);
    LayOutDat(t);
    Writef(out, "struct alignas(4) %s_Dat {", t.name.c_str());
    size_t head = out.text.size();
    Write(out, "\n");
    Emission em{t, DatState(), 0, 0};
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (!IsDatLine(lr)) continue;
        t.line = lr.lineNumber;
        DatLine dl = Classify(lr.tokens);
        bool writes = dl.kind == DL_DATA || dl.kind == DL_CODE || dl.kind == DL_FILE;
        if (!writes) CheckDatState(em.ds, 1, out);
        StartMembers(em, out);
        if (dl.kind == DL_CODE) WriteInstruction(em, lr.tokens, dl, lr.line, out);
        else if (dl.kind == DL_FILE) WriteFile(em, lr.line, out);
        else if (dl.kind == DL_DATA || dl.kind == DL_LABEL) WriteLine(em, lr.tokens, dl.kind == DL_DATA ? dl.at : -1, out);
        else CarryLine(lr.line, out);
        ++em.line;
    }
    CheckDatState(em.ds, 1, out);
    if (out.text.size() == head + 1) out.text.pop_back();  // an empty image: "{};"
    Write(out, "};\n");
    WriteReferences(t, out);
    Write(out, "\n");
}
