// Symbol table and string pool: one flat table of the object's names with their
// kinds, and the pool of texts that must outlive a source line. A lookup ignores
// case and returns the earliest live registration; an index by upper-cased name
// keeps that answer fast on large objects.
#include <algorithm>
#include <cstring>
#include <functional>

#include "spinxlat.h"

// Folds only the letters a to z and leaves every other byte as it is, so "Tx_1" and "TX_1" share
// the key "TX_1".
std::string UpperKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// Each call stores a new text, even for one already in the pool. The pointer holds as long as the
// pool keeps that text, since push_back on a deque moves no element.
const char* CopyString(SymbolTable& st, std::string_view text) {
    st.pool.texts.emplace_back(text);
    return st.pool.texts.back().c_str();
}

void PoolAppend(SymbolTable& st, std::string_view text) { st.pool.building.append(text); }

const char* PoolClose(SymbolTable& st) {
    const char* text = CopyString(st, st.pool.building);
    st.pool.building.clear();
    return text;
}

// A reused slot can be lower than those already listed, so the insert goes by position: 4 into {2,
// 7} gives {2, 4, 7}. FindSymbol relies on this order.
static void IndexInsert(SymbolTable& st, const char* name, int slot) {
    std::vector<int>& slots = st.index[UpperKey(name)];
    slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
}

static void IndexErase(SymbolTable& st, const char* name, int slot) {
    auto it = st.index.find(UpperKey(name));
    if (it == st.index.end()) return;
    std::vector<int>& slots = it->second;
    auto pos = std::lower_bound(slots.begin(), slots.end(), slot);
    if (pos != slots.end() && *pos == slot) slots.erase(pos);
}

// Reuses the lowest free slot before growing the table.
static int TakeSlot(SymbolTable& st) {
    if (st.freeSlots.empty()) {
        st.symbol.push_back(SymbolEntry{});
        return st.numsym() - 1;
    }
    std::pop_heap(st.freeSlots.begin(), st.freeSlots.end(), std::greater<int>());
    int slot = st.freeSlots.back();
    st.freeSlots.pop_back();
    // The freed entry still carries its old name, the key of its stale index record, so this must
    // run before AddSymbol overwrites the entry.
    IndexErase(st, st.symbol[static_cast<size_t>(slot)].name, slot);
    return slot;
}

int AddSymbol(SymbolTable& st, const char* name, long value, int type) {
    int slot = TakeSlot(st);
    const char* copy = CopyString(st, name);
    st.symbol[static_cast<size_t>(slot)] = SymbolEntry{copy, value, nullptr, type, 0, 0};
    IndexInsert(st, copy, slot);
    if (type == SYM_LOCAL) st.localSlots.push_back(slot);
    return slot;
}

// Unlike the name, `file` is stored as the pointer given, so its text must outlive the table
// entry.
int AddObjectSymbol(SymbolTable& st, const char* name, const char* file) {
    int slot = AddSymbol(st, name, 0, SYM_OBJECT);
    st.symbol[static_cast<size_t>(slot)].file = file;
    return slot;
}

// Returns the lowest live slot: with {3, 9} listed and 3 freed, the answer is 9.
int FindSymbol(const SymbolTable& st, const char* name) {
    auto it = st.index.find(UpperKey(name));
    if (it == st.index.end()) return -1;
    for (int slot : it->second)
        if (st.symbol[static_cast<size_t>(slot)].type != SYM_FREE) return slot;
    return -1;
}

static bool Valid(const SymbolTable& st, int index) { return index >= 0 && index < st.numsym(); }

// An index out of range, such as the -1 of a failed FindSymbol, gives 0, the same value as
// SYM_FREE.
int GetSymbolType(const SymbolTable& st, int index) {
    return Valid(st, index) ? st.symbol[static_cast<size_t>(index)].type : 0;
}

int GetSymbolArray(const SymbolTable& st, int index) {
    return Valid(st, index) ? st.symbol[static_cast<size_t>(index)].array : 0;
}

void SetSymbolSize(SymbolTable& st, int index, int size) {
    if (Valid(st, index)) st.symbol[static_cast<size_t>(index)].size = size;
}

void SetSymbolArray(SymbolTable& st, int index, int count) {
    if (Valid(st, index)) st.symbol[static_cast<size_t>(index)].array = count;
}

void IncrSymbolArray(SymbolTable& st, int index) {
    if (Valid(st, index)) st.symbol[static_cast<size_t>(index)].array++;
}

// Freed slots stay in the index, hidden by their SYM_FREE type, until TakeSlot reuses them.
void RemoveLocalSymbols(SymbolTable& st) {
    for (int slot : st.localSlots) {
        SymbolEntry& e = st.symbol[static_cast<size_t>(slot)];
        if (e.type != SYM_LOCAL) continue;
        e.type = SYM_FREE;
        st.freeSlots.push_back(slot);
        // The comparison must match the one in TakeSlot, which expects the smallest slot at the
        // front.
        std::push_heap(st.freeSlots.begin(), st.freeSlots.end(), std::greater<int>());
    }
    st.localSlots.clear();
}
