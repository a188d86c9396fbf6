// Constant definitions: one #define per CON definition and per enumeration
// member. In the header the macro names carry the object name as a prefix and
// the constants are registered; in the .cpp file the names are the constants'
// own. A CON line holds one definition ("MAX = 10"), several separated by commas
// ("A = 1, B = 2"), or an enumeration: "#n" sets the count, a name takes the
// count and advances it by one, "X[k]" advances it by k; a line of names alone
// goes on with the count of the line before, and every CON block starts at 0.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "spinxlat.h"

namespace {

// One definition of a CON line.
struct ConEntry {
    const char* name;
    bool member = false;  // an enumeration member
    TokenView value;      // a definition's value; a member's step inside "[...]"
    bool restart = false; // "#n": no name, `value` is the new count
};

bool IsName(const char* token) {
    unsigned char c = static_cast<unsigned char>(token[0]);
    if (!std::isalpha(c) && c != '_') return false;
    for (const char* p = token; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_') return false;
    return true;
}

// The line's tokens up to a trailing comment, in groups between top-level commas.
std::vector<TokenView> Groups(const TokenList& line) {
    std::vector<TokenView> groups(1);
    int depth = 0;
    for (int i = 0; i < line.count() && line[i][0] != '\''; ++i) {
        const char* tok = line[i];
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        if ((tok[0] == ')' || tok[0] == ']') && depth > 0) --depth;
        if (depth == 0 && std::strcmp(tok, ",") == 0) {
            groups.emplace_back();
            continue;
        }
        groups.back().push_back(tok);
    }
    return groups;
}

bool ParseGroup(const TokenView& g, ConEntry& e) {
    if (g.empty()) return false;
    if (g[0][0] == '#') {  // "#5", or "#" and the count's tokens
        e.restart = true;
        if (g[0][1]) e.value.push_back(g[0] + 1);
        e.value.insert(e.value.end(), g.begin() + 1, g.end());
        return true;
    }
    if (g.size() >= 3 && std::strcmp(g[1], "=") == 0) {
        e.name = g[0];
        e.value.assign(g.begin() + 2, g.end());
        return true;
    }
    if (g.size() == 1 && IsName(g[0])) {
        e.name = g[0];
        e.member = true;
        return true;
    }
    if (g.size() >= 4 && IsName(g[0]) && std::strcmp(g[1], "[") == 0 && std::strcmp(g.back(), "]") == 0) {
        e.name = g[0];
        e.member = true;
        e.value.assign(g.begin() + 2, g.end() - 1);
        return true;
    }
    return false;
}

// A section keyword alone, or with only its comment: no definition.
bool IsKeywordLine(const TokenList& line) {
    if (UpdateMode(line[0], -1) == -1) return false;
    return line.count() == 1 || line[1][0] == '\'';
}

// The definitions of one CON line, in order. A line of one group that is no
// other form is read as "name, anything, value" when it has more than two
// tokens (its comment counted), as every CON line was before lists existed.
std::vector<ConEntry> ParseConLine(const TokenList& line) {
    std::vector<ConEntry> entries;
    if (IsKeywordLine(line)) return entries;
    std::vector<TokenView> groups = Groups(line);
    for (const TokenView& g : groups) {
        ConEntry e;
        if (ParseGroup(g, e)) {
            entries.push_back(e);
        } else if (groups.size() == 1 && line.count() > 2) {
            e.name = g.size() > 0 ? g[0] : line[0];
            if (g.size() > 2) e.value.assign(g.begin() + 2, g.end());
            entries.push_back(e);
        }
    }
    return entries;
}

// The enumeration count: the value of `base` (0 when empty) plus `offset`.
struct Counter {
    std::vector<std::string> base;
    long offset = 0;
};

void Advance(Translation& t, Counter& c, const TokenView& step) {
    if (step.empty()) {
        c.offset = static_cast<int32_t>(static_cast<uint32_t>(c.offset) + 1u);
        return;
    }
    ConstValue v = EvaluateValue(t, step);
    if (v.ok && !v.isFloat) {
        c.offset = static_cast<int32_t>(static_cast<uint32_t>(c.offset) + static_cast<uint32_t>(v.i));
        return;
    }
    // A step this object cannot fold yet (a constant defined further down, a used
    // object's constant) stays an expression: base + (step).
    if (!c.base.empty()) c.base.push_back("+");
    if (step.size() > 1) c.base.push_back("(");
    c.base.insert(c.base.end(), step.begin(), step.end());
    if (step.size() > 1) c.base.push_back(")");
}

void AddDefinition(ConstantTable& ct, ConstantDef def) {
    std::string key = UpperKey(def.name);
    ct.index.emplace(key, static_cast<int>(ct.defs.size()));  // the first definition wins
    ct.defs.push_back(std::move(def));
}

std::string Prefixed(const Translation& t, const char* objname, const std::string& name) {
    return objname ? std::string(objname) + "_" + name : DefinedName(t.syms, name.c_str());
}

// A member's macro text: its folded value, or base + offset.
std::vector<ValueItem> MemberItems(Translation& t, const ConstantDef& def, const char* objname) {
    TokenView base;
    for (const std::string& s : def.value) base.push_back(s.c_str());
    if (base.empty()) return {{std::to_string(def.offset)}};
    ConstValue v = EvaluateValue(t, base);
    if (v.ok && !v.isFloat) {
        long n = static_cast<int32_t>(static_cast<uint32_t>(v.i) + static_cast<uint32_t>(def.offset));
        return {{IntText(n)}};
    }
    ValueContext cx{&t};
    cx.prefix = objname;
    std::vector<ValueItem> items = ConvertValue(cx, base);
    if (def.offset != 0) {
        items.push_back({def.offset < 0 ? "-" : "+"});
        items.push_back({std::to_string(def.offset < 0 ? -def.offset : def.offset)});
    }
    return items;
}

void WriteDefine(Translation& t, const ConstantDef& def, const ConEntry& e, const char* objname,
                 const char* comment, Out& out) {
    std::vector<ValueItem> items;
    if (def.enumerated) {
        items = MemberItems(t, def, objname);
    } else {
        ValueContext cx{&t};
        cx.prefix = objname;
        items = ConvertValue(cx, e.value);
    }
    // More than one value item gets parentheses.
    bool wrapped = items.size() > 1;
    Writef(out, "#define %s", Prefixed(t, objname, def.name).c_str());
    if (wrapped) Write(out, " (");
    for (const ValueItem& item : items) {
        Write(out, " ");
        Write(out, item.text);
    }
    if (wrapped) Write(out, ")");
    if (comment) Writef(out, " //%s", comment + 1);
    Write(out, "\n");
}

const char* TrailingComment(const TokenList& line) {
    int n = line.count();
    return n > 0 && line[n - 1][0] == '\'' ? line[n - 1] : nullptr;
}

}  // namespace

void CollectConstants(Translation& t) {
    ConstantTable& ct = t.constants;
    if (ct.collected) return;
    ct.collected = true;
    Counter counter;
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (StrCompNoCase(lr.tokens[0], "con") == 0 && IsKeywordLine(lr.tokens)) counter = Counter();
        if (lr.mode != MODE_CON) continue;
        for (const ConEntry& e : ParseConLine(lr.tokens)) {
            if (e.restart) {
                counter = Counter();
                counter.base.assign(e.value.begin(), e.value.end());
                continue;
            }
            ConstantDef def;
            def.name = e.name;
            if (e.member) {
                def.enumerated = true;
                def.value = counter.base;
                def.offset = counter.offset;
                Advance(t, counter, e.value);
            } else {
                def.value.assign(e.value.begin(), e.value.end());
            }
            AddDefinition(ct, std::move(def));
        }
    }
}

void ProcessConstant(Translation& t, const TokenList& line, const char* objname, size_t& next, Out& out) {
    std::vector<ConEntry> entries = ParseConLine(line);
    const char* comment = TrailingComment(line);
    // The comment goes with the line's last #define.
    size_t last = entries.size();
    while (last > 0 && entries[last - 1].restart) --last;
    for (size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].restart || next >= t.constants.defs.size()) continue;
        WriteDefine(t, t.constants.defs[next++], entries[k], objname, k + 1 == last ? comment : nullptr, out);
    }
}

// The header run registers every constant before writing its first #define, so
// that a reference to a constant defined further down gets its prefix too.
// A constant's .cpp macro is written under its own name: one spelled like a
// method of a used object would capture the call ("#define width 0" breaks
// "gr.width(width)"), so this object's side takes a trailing "_" instead.
static void RegisterConstants(Translation& t) {
    std::unordered_set<std::string> members = CalledMembers(t);
    for (const ConstantDef& def : t.constants.defs) {
        int slot = AddSymbol(t.syms, def.name.c_str(), 0, SYM_CONST);
        SetSymbolArray(t.syms, slot, 1);  // defined in this object's CON section
        std::string cpp = CppName(def.name.c_str());
        if (members.count(cpp)) t.syms.symbol[static_cast<size_t>(slot)].cpp = CopyString(t.syms, cpp + "_");
    }
}

void ProcessConstants(Translation& t, const char* objname, Out& out) {
    Write(out, "// CONSTANTS\n");
    CollectConstants(t);
    if (objname) RegisterConstants(t);
    size_t next = 0;  // the definitions in the order they were collected
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        t.line = lr.lineNumber;
        if (lr.mode == MODE_CON) ProcessConstant(t, lr.tokens, objname, next, out);
    }
    Write(out, "\n");
}
