// spinxlat.h - the types and operations that every stage of the translator shares.
//
// The translator is line-oriented and table-driven: the Spin source is read and
// split into lines and tokens once, into a line table, and every pass walks that
// table from its first line, follows the section mode line by line and writes C++
// text at once. The state of one translation lives in one `Translation` record so
// that many translations can run in one process.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Output text. Passes append to an Out; the driver writes it to its file.
struct Out {
    std::string text;
};
void Write(Out& out, std::string_view s);
void Writef(Out& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void PrintBlanks(int count, Out& out);
// The text with a "." that stops it after every line splice (src/driver/output.cpp).
std::string WithoutSplices(std::string_view text);

// ---------------------------------------------------------------------------
// Source input (src/driver/reader.cpp). The whole file is held in memory until
// the line loop has run over it once (see LineTable); ReadString hands out its
// physical lines, the read position playing the part of the stream position
// and rewinding at the end.
struct LineTable;
struct Source {
    std::string bytes;
    size_t pos = 0;
    size_t lineFeed = 0;  // 8-bit text: 1 + the position of a line feed at or after a line start, 0: none found
    int unicode = 0;      // 1: UTF-16LE, 0: 8-bit text
    // The line loop's steps over `bytes`, recorded on the first read; the bytes
    // are released then. Shared by every translation and name read of the file.
    std::shared_ptr<const LineTable> lines;
};
int CheckForUnicode(Source& src);
int ReadString(std::string& line, Source& src, int unicode);
void RemoveCRLF(std::string& text);

// ---------------------------------------------------------------------------
// Lexical layer (src/lexer/).
enum OperatorKind {
    OPK_COPY = 0,
    OPK_RENAME = 1,
    OPK_BINARY_CALL = 2,
    OPK_UNARY_CALL = 3,
    OPK_SPECIAL = 4,
    OPK_ASSIGN_CALL = 5,
    OPK_ASSIGN_COMPARE = 6,
};

struct OperatorEntry {
    const char* text;         // null in the terminating row
    const char* replacement;  // null where the operator is written unchanged
    int kind;
};

extern const OperatorEntry OpsList[];
extern const char* const typelist[];  // "byte", "word", "long", null
extern const char* const types[];     // by size code
extern const char* const hubTypes[];  // by size code: the runtime's types of VAR and DAT variables
extern const char UnaryOps[];         // "+-~!&*"

int SearchOpsList(const char* text, const OperatorEntry* list);
int SearchList(const char* text, const char* const* list);

// A token list: pointers into a text area that the list owns (input lists) or
// into texts that live elsewhere (output lists). Input token texts may be edited
// in place by the pass that owns them.
struct TokenList {
    std::vector<char*> tok;
    std::vector<char> area;
    int count() const { return static_cast<int>(tok.size()); }
    const char* operator[](int i) const { return tok[static_cast<size_t>(i)]; }
};
int tokenize(TokenList& list, const char* line);

const char* SkipChars(const char* text, const char* set);
const char* FindChar(const char* text, int c);
const char* FindChars(const char* text, const char* set);
int GetIndent(const char* line);
// The column of the line's token `index` (from 0), counted as GetIndent counts.
int TokenColumn(const char* line, int index);

// ---------------------------------------------------------------------------
// Symbol table and string pool (src/spinsubs/spinsubs.cpp).
enum SymbolKind {
    SYM_FREE = 0,
    SYM_METHOD = 1,
    SYM_CONST = 2,
    SYM_VAR = 3,
    SYM_DAT = 4,
    SYM_LOCAL = 5,
    SYM_OBJECT = 6,
};

struct SymbolEntry {
    const char* name;  // pool copy of the registering spelling
    long value;        // number (not read for most kinds)
    const char* file;  // SYM_OBJECT: pool text of the object's file name
    int type;
    int size;
    int array;
    // Set when this object's C++ side is renamed so that it captures no other
    // name (a DAT label "main", a constant macro spelled like a used object's
    // method): the spelling every place writes; otherwise CppName(name).
    const char* cpp = nullptr;
};

// Pool texts never move: each is its own std::string inside a deque, which keeps
// element addresses on push_back.
struct StringPool {
    std::deque<std::string> texts;
    std::string building;  // a text being built character by character
};

struct SymbolTable {
    std::vector<SymbolEntry> symbol;
    StringPool pool;
    // Index: upper-cased name -> slots holding that name, ascending. Stale slots
    // (freed or reused) are skipped or removed, so a lookup returns exactly what
    // the linear first-live-match scan returns.
    std::unordered_map<std::string, std::vector<int>> index;
    std::vector<int> freeSlots;   // min-heap of free slot indexes
    std::vector<int> localSlots;  // live SYM_LOCAL slots
    int numsym() const { return static_cast<int>(symbol.size()); }
};

int AddSymbol(SymbolTable& st, const char* name, long value, int type);
int AddObjectSymbol(SymbolTable& st, const char* name, const char* file);
int FindSymbol(const SymbolTable& st, const char* name);
int GetSymbolType(const SymbolTable& st, int index);
int GetSymbolArray(const SymbolTable& st, int index);
void SetSymbolSize(SymbolTable& st, int index, int size);
void SetSymbolArray(SymbolTable& st, int index, int count);
void IncrSymbolArray(SymbolTable& st, int index);
void RemoveLocalSymbols(SymbolTable& st);
const char* CopyString(SymbolTable& st, std::string_view text);
// Building a pool text character by character, then closing it.
void PoolAppend(SymbolTable& st, std::string_view text);
const char* PoolClose(SymbolTable& st);
// A name's upper-cased key, as the symbol table and the name tables index it.
std::string UpperKey(std::string_view name);

// ---------------------------------------------------------------------------
// Literal conversion (src/lexer/literals.cpp): Spin "$" hexadecimal, "%" binary,
// "%%" quaternary, decimal and quoted literals into C++ text.
int IsConstant(const SymbolTable& st, const char* token);
// A literal whose 32-bit pattern has bit 31 set ($8000_0000, %1 followed by 31
// digits, 4_000_000_000) is written int32_t(0x...); so are the "%" and "$"
// texts below and a decimal's StringConstant.
bool IsSignBitLiteral(const char* token);
const char* ProcessBinaryConstant(SymbolTable& st, const char* token);
// A "$" literal's C++ text: "0x" and its digits without underscores.
std::string HexConstant(const char* token);
// A folded long value's C++ text: "5", "(-5)", int32_t(0x80000000) for NEGX.
std::string IntText(long v);
// A 32-bit pattern's C++ text in hexadecimal: "0x3F800000", int32_t(0xBF800000)
// with bit 31 set (src/expressions/constants.cpp).
std::string HexText(long v);
int PrintNumber(const char* text, Out& out);
std::string RemoveUnderScore(const char* text);
// A decimal literal's C++ text: without underscores and without leading zeros.
std::string DecimalText(const char* token);
// A character as a C++ character literal, with "'" and "\\" escaped.
std::string CharLiteral(char c);
std::string StringConstant(SymbolTable& st, const char* token);
int PrintConstant(SymbolTable& st, const char* token, Out& out);

// C++ spelling of a Spin name (src/lexer/cppnames.cpp): a C++ keyword or
// alternative token, or a name the runtime header defines, gets a trailing "_".
bool IsReservedName(const char* name);
std::string CppName(const char* name);
// A name of this object as C++ reads it: the spelling of its definition (Spin
// names ignore case) through CppName; a name the table does not hold, as written.
std::string DefinedName(const SymbolTable& st, const char* name);
// The C++ spelling of the symbol in `slot`.
std::string SymbolName(const SymbolTable& st, int slot);
// A name C++ declares at global scope that a namespace-scope DAT variable
// would collide with ("main").
bool IsGlobalName(const char* name);
// The runtime's spelling of a Spin built-in name given in any letter case
// (src/lexer/builtins.cpp), or null when the token is no built-in.
const char* BuiltinSpelling(const char* token);

// ---------------------------------------------------------------------------
// Sections and the shared line loop (src/driver/sections.cpp).
enum SectionMode {
    MODE_CON = 1,
    MODE_DAT = 2,
    MODE_VAR = 3,
    MODE_PUB = 4,
    MODE_OBJ = 5,
};

// 0 when `text` equals `keyword` ignoring ASCII letter case; otherwise 1 for a
// difference within `text`, or the character of `keyword` after a `text` that
// is its prefix. Most comparisons of every pass end at the first character:
// that test is inline, the rest of the walk is StrCompNoCaseRest.
inline int UpperAscii(unsigned char c) { return c - 32 * (static_cast<unsigned>(c - 'a') < 26u); }
int StrCompNoCaseRest(const char* text, const char* keyword);
inline int StrCompNoCase(const char* text, const char* keyword) {
    unsigned char a = static_cast<unsigned char>(text[0]);
    if (a && UpperAscii(a) != UpperAscii(static_cast<unsigned char>(keyword[0]))) return 1;
    return StrCompNoCaseRest(text, keyword);
}
int UpdateMode(const char* token, int mode);
// Codes: 0 code line, 1 inside a comment, 2 opens a comment, 3 closes it,
// 4 a brace comment that opens and closes on this line (its braces, counted from
// the first "{", are back to zero at the line's end).
// Brace comments may stand anywhere outside a string and a "'" comment, and nest;
// one opened by "{{" ends at the first "}}" and does not nest. `state` is the
// depth of the braces still open (0 outside any comment), `doc` tells that the
// open comment began with "{{".
// Codes: 0 the line holds code (brace comments in it are blanked by the line
// loop), and for a line that is comment only: 1 inside a comment that stays open,
// 2 opens a comment that stays open, 3 closes the comment open before it,
// 4 opens and closes its comments on this line.
int CheckComment(const char* line, int& state, bool& doc);
// The text of a brace comment that closes on its own line (code 4): between the
// first "{" and its matching "}", or between "{{" and the first "}}".
std::string BraceCommentText(const char* line);

// What one step of the line loop delivers.
enum LineKind {
    LINE_END = 0,      // end of input (the source has been rewound)
    LINE_BRACE,        // brace comment only; `comment` holds CheckComment's code
    LINE_EMPTY,        // no tokens
    LINE_QUOTE,        // first token begins with "'"
    LINE_CODE,         // anything else; `tokens` holds the line
};

// The one line loop of every pass: read, brace comments, tokenize, comment lines.
// A section keyword line with more after the keyword ("dat tbl long 1") is
// delivered as the keyword alone and then the rest as a line of its own.
// Brace comments within code lines are blanked, so the passes see the code only;
// a line of code that ends inside an open comment is joined with the lines up to
// the comment's close and delivered as one line.
//
// The loop runs once per source: its steps do not depend on the pass, so the
// first reader of a source records them in a LineTable, and every pass (and the
// case read-ahead, from a copy of its reader) walks that table.
struct LineStep {
    int lineNumber;        // as LineReader::lineNumber
    int indent;            // as LineReader::indent
    uint8_t kind;          // LineKind
    uint8_t comment;       // CheckComment code
    uint32_t carried = 0;  // entries of LineTable::carried that this step hands over
};
// A step that delivers tokens (LINE_CODE, LINE_QUOTE): its texts in the area.
// Offsets into the area are size_t; what lies within one line is counted in 32
// bits (a longer line stops the translation with std::length_error).
struct CodeLine {
    size_t line = 0;   // the delivered line
    size_t text = 0;   // its Spin text
    size_t area = 0;   // its token texts, each ending in NUL, one after another
    size_t first = 0;  // its first entry of `tokens`
    uint32_t lineLen = 0, textLen = 0, areaLen = 0;
    uint32_t count = 0;  // its tokens
};
// Steps, code lines and carried entries are each in source order, so a reader
// walks all three with running indexes. The last step is LINE_END.
struct LineTable {
    std::vector<LineStep> steps;
    std::vector<CodeLine> code;
    std::vector<uint32_t> tokens;  // each token's offset from its code line's `area`
    std::vector<std::string> carried;
    std::string area;
};
// The table of `src`, recorded on the first call.
const LineTable& SourceLines(Source& src);

struct LineReader {
    const LineTable* table;
    size_t step = 0, code = 0, carriedAt = 0;  // the next entries to deliver
    std::string line;  // the delivered line: comments blanked (tabs kept), joined
    std::string text;  // the delivered line's Spin text with its brace comments dropped
    // The delivered tokens: texts copied from the table into `tokens.area`, so a
    // pass may edit them in place without changing what the next pass reads.
    TokenList tokens;
    int comment = 0;     // CheckComment code of the last line
    int indent = 0;      // GetIndent of the delivered line (of the line as read for comment lines)
    int mode = MODE_CON;
    int lineNumber = 0;  // physical number (from 1) of the delivered line's first line
    // The brace comments met by this step, as comment-buffer entries in source
    // order: "/*", lines, "*/" for a comment across lines, "<indent>//text" for one
    // within a line. The method pass carries them; other passes ignore them.
    std::vector<std::string> carried;
    explicit LineReader(Source& s) : table(&SourceLines(s)) {}
};
LineKind ReadLine(LineReader& lr);
// Steps 1 to 5 of the shared loop: skip brace comments, empty lines and comment
// lines, update the mode. Returns false at the end of the input.
bool NextCodeLine(LineReader& lr);

// ---------------------------------------------------------------------------
// Identifier for generated names: the object name's last path component with
// every character that is not [A-Za-z0-9_] replaced by "_", "_" in front when it
// would start with a digit or be empty.
std::string ObjectIdentifier(std::string_view objectName);

// ---------------------------------------------------------------------------
// Comment buffer of the method pass (src/methods/printer.cpp).
struct CommentBuffer {
    std::vector<std::string> entries;
    std::string head;  // an entry being started by the method pass ("  //")
};
void AddComment(CommentBuffer& cb, std::string_view text);
void PrintComments(CommentBuffer& cb, Out& out);

// ---------------------------------------------------------------------------
// Block kinds of the method pass.
enum BlockKind {
    BLK_PLAIN = 0,
    BLK_CASE = 1,
    BLK_CASE_ARM = 2,
    BLK_REPEAT = 3,
    BLK_RETURNED = 4,
    BLK_REPEAT_FROM = 5,
    BLK_LOOP = 6,        // "repeat while", "repeat until", "repeat n": nothing to close
    BLK_CASE_CHAIN = 7,  // a case written as an if / else-if chain over its value
    BLK_CHAIN_ARM = 8,   // a label of such a case
};

// Globals of the method pass, held per translation.
struct MethodState {
    int level = 0;
    std::vector<int> levind{0};
    std::vector<int> levtype{BLK_PLAIN};
    std::vector<std::string> levstr{std::string()};
    int indent = 0;
    const char* pubptr = "result";
    // Level of the last case label whose statement stands on the label line,
    // while no statement of a body below it has followed; -1 otherwise. The next
    // label of that level first ends the arm with "break;".
    int armInline = -1;
    // The Spin text of the statement line being translated, for warnings.
    const std::string* lineText = nullptr;
    // Level whose last statement opened a block ("if", a loop, "case") that no
    // line has filled yet; -1 otherwise. A next line that is not deeper gives
    // it an empty body.
    int awaiting = -1;
    // Loops left by a "quit" that a switch stands between: per level, the
    // number of the label written after the loop that the statement at that
    // level opened (0: none). Numbers count per method.
    std::vector<int> levquit{0};
    int quitLabels = 0;
    int labelAfter = 0;  // a label to write after the statement being translated
    // The form of each case statement read so far, by line number: true for an
    // if / else-if chain (src/methods/caseform.cpp). `chainNext`: the case
    // statement about to be translated is a chain.
    std::unordered_map<int, bool> caseChains;
    bool chainNext = false;
    // By method (in the order of their headers): 1 when the method addresses or
    // indexes its result, parameters or locals, which then live in one frame of
    // consecutive longs as Spin lays them out. `header` counts the headers met.
    std::vector<char> framed;
    int header = 0;
};
// The label after a loop that a "quit" inside a switch leaves.
std::string QuitLabelName(int number);
struct LineReader;
struct Translation;
// Whether the case statement on the line just delivered, its "case" at
// `column`, is written as an if / else-if chain (src/methods/caseform.cpp).
bool CaseIsChain(Translation& t, const LineReader& lr, int column);
// Opens one block level at `column` with the kind BLK_PLAIN; the stack grows as
// deep as the source nests (src/methods/pubs.cpp).
void OpenBlock(MethodState& m, int column);

// ---------------------------------------------------------------------------
// The object's CON definitions, collected once by the declaration passes so that
// constant expressions (enumeration starts and steps, float(), trunc(), round(),
// DAT repeat counts, object array counts) can be evaluated. Names are looked up
// ignoring case; the first definition of a name wins.
// The value of a constant expression.
struct ConstValue {
    bool ok = false;       // the expression folds to a constant
    bool isFloat = false;  // a float expression: `f` holds it, `i` its bits
    long i = 0;            // 32-bit value, sign-extended
    float f = 0;
    bool wide = false;     // a literal in it (or in a constant it names) exceeds $7FFF_FFFF
    bool wraps = false;    // an operation of its own leaves 32 bits ($7FFF_FFFF + 1): C++ ints would overflow
};
struct ConstantDef {
    std::string name;                // as spelled at the definition
    std::vector<std::string> value;  // "NAME = value": the value's tokens
    bool enumerated = false;         // an enumeration member: value is base + offset
    long offset = 0;
    int state = 0;                   // 0 not evaluated, 1 being evaluated, 2 `cached` holds it
    ConstValue cached;
};
struct ConstantTable {
    bool collected = false;
    std::vector<ConstantDef> defs;
    std::unordered_map<std::string, int> index;  // upper-cased name -> defs slot
};

// ---------------------------------------------------------------------------
// Host stand-ins (src/declarations/standins.cpp): used objects whose drivers are
// Propeller assembly, replaced on a host by a header in runtime/ that talks on
// standard input and output. The one table of them: file name (matched ignoring
// case) -> header -> class, with the public interface in its spelling.
struct StandInMethod {
    const char* name;  // as the stand-in's class spells it
    int params;
};
struct StandInConstant {
    const char* name;  // as spelled; the header macro is <identifier of file>_<name>
    long value;
};
// A second class in the stand-in's header, for a form of the driver that its
// source shows (`shows` reads the source).
struct StandInForm {
    const char* cppClass = nullptr;  // null: the stand-in has one class
    bool (*shows)(Source& src) = nullptr;
};
struct StandIn {
    const char* file;    // the object's file name, as the class and macros spell it
    const char* header;  // the stand-in header in runtime/
    std::vector<StandInMethod> methods;
    std::vector<StandInConstant> constants;
    StandInForm form = {};
};
// The stand-in for an object file name (its last path component, any letter
// case), or null.
const StandIn* FindStandIn(std::string_view file);
const std::vector<StandIn>& StandIns();
// The class a member of stand-in s takes when the object's source is at `path`
// (empty: not found): the form's class when the source shows it, else null
// (the class is <file>_Class).
const char* StandInClass(const StandIn& s, const std::string& path);

// ---------------------------------------------------------------------------
// Used objects (src/declarations/objects.cpp).
// Where a used object's file was found: `file` is the name the include and the
// member's class take (the found file's spelling), `path` the source file found
// (empty when it was found nowhere). `standIn` is set for an object that a host
// stand-in replaces; such an object is not translated, and its source, looked
// for as without the stand-in, only tells the stand-in's class.
struct ObjectLookup {
    std::string file;
    std::string path;
    bool library = false;  // found in a -L folder, not beside the source
    const StandIn* standIn = nullptr;
};
struct UsedObject {
    ObjectLookup found;
    std::string written;  // the file name as the OBJ line writes it (less quotes)
    int line = 0;         // the OBJ line's number
};

// ---------------------------------------------------------------------------
// The names a used object defines, in its own spelling, so that a call
// "ser.Str" or a constant "ser#Baud" is written as that object's translation
// spells the member. Read from the object's source when it is found (its PUB
// lines and CON definitions); a stand-in object may be given by a table
// instead. Keys are upper-cased names; `known` false: nothing was read, and
// members are written as the code spells them.
struct ObjectNames {
    bool known = false;
    std::unordered_map<std::string, std::string> methods;    // PUB methods
    std::unordered_map<std::string, std::string> constants;  // CON names and enumeration members
    std::unordered_map<std::string, ConstValue> values;      // the constants that fold, by name
    // A stand-in's constants whose driver source, found, gives them another
    // value than the stand-in's header, or that the header lacks: name, value.
    std::vector<std::pair<std::string, long>> sourceValues;
};
// Sources read in one run (src/driver/reader.cpp), by the file's canonical path:
// each file is read, decoded and indexed once however many objects use it, and
// the names it defines are read once. With -r (`keep`), a table read for its
// names waits here until the file's own translation takes it.
struct SourceCache {
    bool keep = false;
    std::unordered_map<std::string, std::shared_ptr<const LineTable>> tables;
    std::unordered_map<std::string, ObjectNames> names;
};
// The path made canonical: one key per file, however it is reached.
std::string SourceKey(const std::string& path);
// Fills `src` with the file at `path` and its table, from `cache` when it holds
// it (null: no cache). A translation takes the table out of the cache, a read
// `forNames` leaves it there (with `keep`). False when the file cannot be read.
bool OpenSource(SourceCache* cache, const std::string& key, const std::string& path, bool forNames, Source& src);
// A stand-in's names, from the table (src/declarations/standins.cpp), and the
// constants of its driver's source at `path` (empty: not found) where they
// differ from the table.
void StandInNames(const StandIn& s, const std::string& path, ObjectNames& names);

// ---------------------------------------------------------------------------
// The DAT image as Spin lays it out, from the counting read: a run of data of
// one size is one member of the image's struct, named by the label that starts
// it or spin_dat<index>; longs lie at multiples of 4 and words of 2, as C++ lays
// out the struct's members.
struct DatMember {
    std::string name;
    int size = 0;         // size code
    long count = 0;       // elements; 0: a zero-length array, which takes no room
    long offset = 0;      // bytes from the image's start
    int startLine = 0;    // the DAT line (counted from 0) whose text opens the declaration
    bool code = false;    // holds assembled instructions: always declared as an array
    bool padding = false; // zeros where org, res or fit aligned the next data
};
// Where a label lies: in `member`, as its type, or, for a member of no element
// (a zero-length array), as a scalar of the label's own size over whatever
// follows (a label alone on its line takes the size of the data before it, and
// the data after it may have another; "x byte 9[0]" holds nothing).
struct DatPlace {
    int member = -1;
    bool overlay = false;
    int size = 0;
    long hub = 0;  // bytes from the image's start, as the chip places the label
    long cog = 0;  // cog address in bytes, counted from the last org
};
// A DAT line as the counting read placed it, for the writing read.
struct DatLineInfo {
    long cog = 0;    // cog address (bytes) of its first element or instruction
    int scope = -1;  // the global label before it (slot), for local labels
};
struct DatLayout {
    long table = 0;  // bytes of the object's method and object table, which lie before the image
    std::vector<DatLineInfo> lines;                 // by DAT line, from 0
    std::unordered_map<std::string, long> locals;   // "<scope slot>:<LOCAL>" -> cog address (bytes)
    std::unordered_map<int, std::vector<char>> files;  // DAT line of a `file` directive -> its bytes
    std::vector<DatMember> members;
    std::vector<std::pair<int, DatPlace>> labels;  // label slot and place, in source order
    std::unordered_map<int, size_t> bySlot;        // label slot -> index into labels
};

// ---------------------------------------------------------------------------
// One translation: everything that lives for the whole run.
struct Translation {
    Source src;
    SourceCache* sources = nullptr;  // the run's sources; null: each read on its own
    SymbolTable syms;
    CommentBuffer comments;
    MethodState method;
    std::string name;  // identifier built from the object name
    // Directory of the source file, where used objects' files are looked for;
    // empty: file names are taken as written.
    std::string dir;
    ConstantTable constants;
    // Object arrays ("sio[2] : ..."): object symbol slot -> the count's tokens.
    std::unordered_map<int, std::vector<std::string>> objectCounts;
    // Stand-in members whose class is not <file>_Class: object symbol slot -> class.
    std::unordered_map<int, const char*> objectClasses;
    // The used objects' names, by the object's file as its symbol holds it.
    std::unordered_map<std::string, ObjectNames> objectNames;
    // The "inst.member" words of the method code, each once: the members the
    // code calls, so that no constant macro captures one.
    std::unordered_set<std::string> memberCalls;
    std::string inputPath;  // the source's path as opened, for messages
    std::string warnings;   // warning lines for standard error, each ending in "\n"
    // Folders where used objects are looked for after `dir` (-L), in order.
    std::vector<std::string> libraryDirs;
    // Used objects that are host stand-ins take the stand-in header (--host-io).
    bool hostIo = false;
    // The OBJ entries in source order, as the lookup resolved them.
    std::vector<UsedObject> used;
    // With -r -o, the include of a used object written at another path than its
    // name gives from here (the same file reached by another spelling): file ->
    // the header's path relative to this object's output folder.
    std::unordered_map<std::string, std::string> includeOf;
    int line = 0;           // the source line a pass is translating, for warnings
    std::unordered_set<std::string> warned;  // warnings given (the header and .cpp runs read CON twice)
    DatLayout dat;  // the DAT image, laid out by the DAT pass
    bool errors = false;  // an error was reported: the run ends with status 1
};
// Adds "<file>:<line>: warning: <message>" for the current line to t.warnings,
// once however often a pass reads the line (src/driver/output.cpp).
void AddWarning(Translation& t, const std::string& message);


// Used objects, continued.
// Looks for the object named `written` in the source's folder, then in each
// library folder; in each, a file whose name differs only in letter case counts too.
ObjectLookup ResolveObjectFile(const Translation& t, const std::string& written);
// The header a used object's include names: "<file>.h", or the stand-in's header.
std::string ObjectHeader(const Translation& t, const char* file);


// Output token list of the method pass.
using OutList = std::vector<const char*>;
void PrintTokens(const OutList& list, int indent, Out& out);
std::string PrintTokensToString(const OutList& list);

// The method pass hands each method-section line to one of these: a PUB/PRI line
// to the header translation (src/methods/headers.cpp), every other line to the
// statement translation (src/methods/statements.cpp). Both read and update
// t.method (level, levind, levtype, levstr, indent, pubptr).
void TranslateHeader(Translation& t, const TokenList& line, Out& out);
// Fills t.method.framed with a read of the method sections; the method pass
// calls it before its own read (src/methods/headers.cpp).
void FindFramedMethods(Translation& t);
// A line's Spin text without indentation and trailing comment, as warnings
// quote it (src/methods/expression.cpp).
std::string StatementText(const std::string& text);
void TranslateStatement(Translation& t, TokenList& line, Out& out);
// A case-label line whose statement opens a block ("$08: if col"): the index of
// that statement's first token; -1 for any other line.
int LabelBlockStatement(const Translation& t, const TokenList& line);
// Whether the current line stands directly below a case statement.
bool IsCaseLabelLevel(const MethodState& m);
// A case label's ":" glued to the statement after it ("1 :x := 0") becomes a
// token of its own; gives the index of the token split, -1 when none was.
int SplitLabelColon(SymbolTable& syms, TokenList& line);
// The column of token `at` of a label line that SplitLabelColon split at `split`.
int StatementColumn(const char* text, int at, int split);

// ---------------------------------------------------------------------------
// Declaration passes (src/declarations/): the pieces the passes below are built of.
// The OBJ line's file token less its quotes: the used object's name as written.
std::string ObjectFileName(const char* token);
// An object's output name (the include's, and the class's before mapping): its
// file name less a final ".spin" in any letter case, else less the last
// extension of its last path component ("motor.txt" is motor); dots elsewhere
// stay ("I2C driver v1.4.spin" is "I2C driver v1.4").
std::string ObjectOutputName(std::string_view fileName);
// The files a name may stand for, in the order they are looked for: the name as
// written, then with ".spin" appended (never a second ".spin").
std::vector<std::string> SpinFileCandidates(const std::string& name);
// "inst#NAME", inst an OBJ instance: the used object's header constant
// "<identifier of its file>_NAME", NAME in that object's spelling; empty when
// the token is no such reference.
std::string ObjectConstant(const Translation& t, const char* token);
// The value of "inst#NAME" when the used object's constant folds; not ok otherwise.
ConstValue ObjectConstantValue(const Translation& t, const char* token);
// A member of the used object `file` (a PUB method when `method`, else a
// constant) in that object's spelling, or `name` as written when unknown.
std::string ObjectMemberName(const Translation& t, const char* file, const char* name, bool method);
// The C++ spellings of the used objects' methods: every PUB method of an object
// whose names are known, and every member the method code calls.
std::unordered_set<std::string> CalledMembers(const Translation& t);
// Reads a whole file; false when it cannot be opened or read (a directory too).
bool ReadWholeFile(const std::string& path, std::string& bytes);
// The #define lines of one CON line; `next` walks t.constants.defs, which hold
// the line's definitions in the same order.
void ProcessConstant(Translation& t, const TokenList& line, const char* objname, size_t& next, Out& out);
// A size name (byte, word, long) as a whole token in any letter case: its size
// code, or -1.
int SizeNameCode(const char* token);
void ProcessVar(Translation& t, const TokenList& line, const char* prefix, Out& out);
void ProcessPrototypes(Translation& t, const char* keyword, Out& out);
// Fills t.constants from the CON lines, once per translation.
void CollectConstants(Translation& t);

// Constant expressions (src/expressions/constants.cpp): the tokens of a CON
// value, a DAT element or a count, read with Spin's precedence, evaluated and
// converted into C++ items. An item: unary operators and "(" are glued to what
// follows, ")" to what precedes when the items are joined tightly.
struct ValueItem {
    std::string text;
    bool glueNext = false;
    bool gluePrev = false;
};
struct ValueContext {
    Translation* t;
    const char* prefix = nullptr;  // header run: this object's constants get "<prefix>_"
    bool dat = false;              // DAT data: labels are offsets into the image (t->dat)
    const struct AsmHere* here = nullptr;  // DAT data and assembly: where "$" and local labels are
    bool primary = false;  // set: the expression is one operand, perhaps behind unary operators
    const std::vector<ConstValue>* values = nullptr;  // while written: the value of each node
};
using TokenView = std::vector<const char*>;
// The comma-separated items of `tokens`, split at the commas outside brackets
// ("a, b[1, 2], c" is three); none for no tokens, an empty last item after a
// final comma (src/lexer/tokenizer.cpp).
std::vector<TokenView> SplitAtCommas(const TokenView& tokens);
std::vector<ValueItem> ConvertValue(ValueContext& cx, const TokenView& tokens);
ConstValue EvaluateValue(Translation& t, const TokenView& tokens);
std::string JoinItems(const std::vector<ValueItem>& items);
// A token of a value converted alone: literals, this object's constants (with the
// prefix when given), "inst#NAME", built-ins, Spin operators with a C++ spelling,
// and any other name through CppName.
std::string ConvertToken(const ValueContext& cx, const char* token);
// Values that Spin computes at compile time, for method code: a float literal
// token, or a primary constant(...), float(...), trunc(...) or round(...) given
// whole (the word, "(", the argument's tokens, ")"). FOLD_VALUE: `text` holds the
// C++ of its value (a float as its 32-bit pattern, 0x3FC00000). FOLD_WRITTEN: it is
// written as it stands and computes Spin's value at run time (an integer literal,
// an integer constant(...)). FOLD_FAILED: it holds no constant, or a float value
// the constant reader cannot evaluate (another object's float constant); it is
// written as it stands and a warning names the line (t.line).
enum FoldResult { FOLD_VALUE, FOLD_WRITTEN, FOLD_FAILED };
FoldResult FoldConstantPrimary(Translation& t, const TokenView& tokens, std::string& text);
// A unary "-" written right before a float literal or the name of a float
// constant of this object, in method code: the Spin compiler folds the pair to
// one value, the chip's answer: "-1.0" is $BF80_0000, "-F" is F's pattern with
// bit 31 set (also for a negative F). True with its pattern in `text`.
bool FoldNegatedFloat(Translation& t, const char* operand, std::string& text);
// The Spin text of a constant expression's tokens, "CR + 1", and the warning of
// one that has no value at translation time.
std::string SpinTokensText(const TokenView& tokens);
void WarnNotEvaluated(Translation& t, const TokenView& tokens);
// Where a line of assembly or DAT data stands, for the values that depend on
// it: "$" (the cog address, in longs) and the local labels (":loop") of the
// global label before it.
struct AsmHere {
    long cog = 0;    // cog address in bytes
    int scope = -1;  // symbol slot of the global label before the line, -1 before any
};
// The value of a constant expression in DAT data and assembly operands: "@label" is the label's offset
// from the start of the object, a label named bare its cog address; with
// `here`, "$", local labels and the special registers have their values too.
ConstValue EvaluateAsmValue(Translation& t, const TokenView& tokens, const AsmHere& here);

// ---------------------------------------------------------------------------
// The assembler (src/assembler/): the Propeller 1 instruction set.
enum AsmOperands {
    ASM_NONE,  // nop, ret
    ASM_D,     // a destination; the source is the row's (the hub operations)
    ASM_S,     // a source (jmp)
    ASM_DS,    // a destination and a source
    ASM_CALL,  // call #label: jmpret label_ret, #label
};
struct AsmInstruction {
    const char* name;
    unsigned opcode;    // bits 31-26
    unsigned zcri;      // default effects and immediate bit, bits 25-22
    int operands;       // AsmOperands
    unsigned source;    // ASM_D: the fixed source field
};
const AsmInstruction* FindInstruction(const char* token);
// A condition prefix's code (if_always 15, if_never 0), -1 for another word.
int ConditionCode(const char* token);
// wz, wc, wr: their bit of zcri; nr 0; -1 for another word.
int EffectBits(const char* token);
// par ... vscl: $1F0-$1FF; -1 for another word.
int SpecialRegister(const char* token);
enum AsmDirectiveCode { ASMD_FILE = 0, ASMD_FIT, ASMD_ORG, ASMD_RES };
int AsmDirective(const char* token);
// True for a Propeller 1 assembly instruction, directive or condition word.
bool IsAssemblyWord(const char* token);
// One assembled long: its value, or the C++ expression that computes it (an
// operand that only C++ knows: another object's constant); `error` when the
// line cannot be assembled.
struct AsmLong {
    uint32_t value = 0;
    std::string text;
    std::string error;
};
// Assembles the instruction whose tokens begin at `first` (a condition or the
// mnemonic), standing at `here`.
AsmLong AssembleInstruction(Translation& t, const TokenList& line, int first, const AsmHere& here);
// The first label of `tokens` named bare whose cog address is not at a long's
// start (a byte or word label), which the chip's assembler refuses; null when none.
const char* UnalignedLabel(const Translation& t, const TokenView& tokens);
// Adds "<file>:<line>: error: <message>" for the current line, and the run ends
// with status 1 (the object is still written).
void AddError(Translation& t, const std::string& message);

enum DatForm {
    DAT_NONE = 0,    // no declaration open
    DAT_SCALAR = 1,  // "    hub_T name = "
    DAT_ARRAY = 2,   // "    hub_Ts<n> name = {"
};
struct DatState {
    int column = 0;    // estimated output column, for line breaking
    int form = DAT_NONE;
    int written = 0;   // 1: the next element needs a separator
    int elements = 0;  // elements written into the open declaration
    int size = 0;      // size code of the open declaration
    long deferred = 0; // zeros of a repeat held back: the end of an array needs none
};
void CheckDatState(DatState& ds, int close, Out& out);


// ---------------------------------------------------------------------------
// The passes, in the order the driver runs them.
void ProcessObjects(Translation& t);
void ProcessConstants(Translation& t, const char* objname, Out& out);
void ProcessVars(Translation& t, const char* objname, Out& out, int prefix);
void GenerateIncludes(Translation& t, Out& out);
// The header's include guard and includes, and its closing line.
void OpenHeader(Translation& t, Out& out);
void CloseHeader(Translation& t, Out& out);
void ProcessDats(Translation& t, Out& out);
void ProcessPubs(Translation& t, const char* objname, Out& out);

// The program's main file (src/driver/programmain.cpp): includes, the top object
// in static storage, and main() running its first PUB method as cog 0 does at boot.
void ProgramMain(Translation& t, const std::string& objectName, Out& out);

// ---------------------------------------------------------------------------
// The driver (src/driver/driver.cpp): runs one command line; writes messages to
// `messages` and returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::string& messages);
// The same, with the warnings for standard error handed back in `warnings`.
int RunCommandLine(const std::vector<std::string>& args, std::string& messages, std::string& warnings);
// Translates a source held in memory; fills the two outputs. Used by tests.
void TranslateSource(std::string_view bytes, std::string_view objectName, std::string& header,
                     std::string& source);
