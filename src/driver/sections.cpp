// Section scanner, brace comments and the one line loop that every pass runs:
// read a line, take its brace comments out (wherever they stand; a line of code
// that ends inside one is joined with the lines up to its close), tokenize, skip
// comment-only, empty and "'" comment lines, and follow the section mode from
// the first token. The comments' text is handed on for the method pass.
// The loop's steps are the same in every pass: they are recorded once per
// source in its line table, and each pass's reader walks the table.
#include <cctype>
#include <cstring>
#include <stdexcept>

#include "spinxlat.h"

int StrCompNoCaseRest(const char* text, const char* keyword) {
    int i = 0;
    for (; text[i]; ++i)
        if (UpperAscii(static_cast<unsigned char>(text[i])) != UpperAscii(static_cast<unsigned char>(keyword[i])))
            return 1;
    return static_cast<unsigned char>(keyword[i]);
}

// Every section keyword has three letters: a token of any other length is none,
// which spares most lines of every pass the keyword comparisons.
static bool HasThreeChars(const char* token) { return token[0] && token[1] && token[2] && !token[3]; }

int UpdateMode(const char* token, int mode) {
    static const struct {
        const char* keyword;
        int mode;
    } kSections[] = {{"con", MODE_CON}, {"dat", MODE_DAT}, {"var", MODE_VAR},
                     {"obj", MODE_OBJ}, {"pub", MODE_PUB}, {"pri", MODE_PUB}};
    if (!HasThreeChars(token)) return mode;
    for (const auto& s : kSections)
        if (StrCompNoCase(token, s.keyword) == 0) return s.mode;
    return mode;
}

// Position of the "}" that matches the "{" at `open`, or null when the line
// ends first.
static const char* MatchingBrace(const char* open) {
    int depth = 0;
    for (const char* p = open; *p; ++p) {
        if (*p == '{') ++depth;
        if (*p == '}' && --depth == 0) return p;
    }
    return nullptr;
}

// One brace comment as it lies on one physical line: [from, to) is all of it
// there, braces included; [begin, end) its text, without the braces that open
// and close it.
struct BracePiece {
    size_t from = 0;
    size_t to = 0;
    size_t begin = 0;
    size_t end = 0;
    bool opened = false;  // its "{" stands on this line
    bool closed = false;  // its matching "}" stands on this line
};

// One physical line seen through brace comments.
struct BraceLine {
    std::string code;  // the line with every comment character blanked, tabs kept
    std::vector<BracePiece> pieces;
    bool openedAtStart = false;  // a comment opens at the line's first non-blank
};

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

static bool AllBlank(std::string_view s) {
    for (char c : s)
        if (!IsBlank(c)) return false;
    return true;
}

// Walks one line with the brace depth carried from the lines before. Outside a
// comment, a double-quoted string and a "'" comment are code: no brace in them
// opens anything. Inside, every character is comment text and braces count;
// but a comment opened by "{{" (`doubled`) ends at the first "}}", as the Spin
// compiler reads it, whatever braces stand before ("{{ v1.1 {{history }}" is
// one comment). Its "}}" is left out of the carried text, as "{{" is.
static void ScanBraces(const std::string& line, int& depth, bool& doubled, BraceLine& out) {
    out.code = line;
    out.pieces.clear();
    out.openedAtStart = false;
    // Most lines are outside any comment and hold no "{": nothing to walk.
    if (depth == 0 && line.find('{') == std::string::npos) return;
    BracePiece piece;
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (depth == 0) {
            if (inString) {
                inString = c != '"';
                continue;
            }
            if (c == '"') inString = true;
            if (c == '\'') break;  // the rest of the line is a "'" comment
            if (c != '{') continue;
            if (AllBlank(std::string_view(line).substr(0, i))) out.openedAtStart = true;
            doubled = i + 1 < line.size() && line[i + 1] == '{';
            piece = BracePiece{i, 0, doubled ? i + 2 : i + 1, 0, true, false};
            depth = doubled ? 2 : 1;
            out.code[i] = ' ';
            if (doubled) out.code[++i] = ' ';
            continue;
        }
        // Inside a comment only braces count: the text up to the next one that
        // can close or nest (the first "}}" of a "{{" comment) is blanked at once.
        size_t stop = doubled ? line.find("}}", i) : line.find_first_of("{}", i);
        if (stop == std::string::npos) stop = line.size();
        for (; i < stop; ++i)
            if (line[i] != '\t') out.code[i] = ' ';
        if (i == line.size()) break;
        c = line[i];
        if (doubled) {
            // "{{" does not nest: the first "}}" closes it, braces before are text.
            if (c == '}' && i + 1 < line.size() && line[i + 1] == '}') {
                piece.to = i + 2;
                piece.end = i;
                piece.closed = true;
                out.pieces.push_back(piece);
                depth = 0;
                out.code[i++] = ' ';
            }
            if (c != '\t') out.code[i] = ' ';
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}' && --depth == 0) {
            piece.to = i + 1;
            piece.end = i;
            piece.closed = true;
            out.pieces.push_back(piece);
        }
        if (c != '\t') out.code[i] = ' ';
    }
    if (depth > 0) {
        piece.to = piece.end = line.size();
        out.pieces.push_back(piece);
    }
}

// The code of a line that is comment only, from the depth before and after it.
static int CommentCode(int before, int after) {
    if (before > 0) return after > 0 ? 1 : 3;
    return after > 0 ? 2 : 4;
}

int CheckComment(const char* line, int& state, bool& doc) {
    BraceLine bl;
    int before = state;
    ScanBraces(line, state, doc, bl);
    if (!AllBlank(bl.code) || bl.pieces.empty()) return 0;
    return CommentCode(before, state);
}

std::string BraceCommentText(const char* line) {
    const char* open = SkipChars(line, " \t");
    if (*open != '{') return std::string();
    if (open[1] == '{') {  // "{{ x }}" ends at the first "}}"
        const char* close = std::strstr(open + 2, "}}");
        return close ? std::string(open + 2, close) : std::string();
    }
    const char* close = MatchingBrace(open);
    if (!close) return std::string();
    return std::string(open + 1, close);
}

// The Spin text of the delivered line, for messages: each brace comment
// dropped, with one blank where it stood between two words and none where a
// blank is there already.
struct SpinText {
    std::string text;
    bool afterComment = false;
};

// The line loop's state from one physical line to the next while it records
// the table of a source: the fields of the line being delivered, as the passes
// read them, and the brace comments carried from line to line.
struct LineLoop {
    Source* src;
    std::string raw;   // the physical line
    std::string line;  // the delivered line: comments blanked (tabs kept), joined
    BraceLine bl;
    SpinText st;       // the delivered line's Spin text
    TokenList tokens;
    std::vector<std::string> carried;
    int commentState = 0;         // brace depth carried from line to line
    bool commentDoubled = false;  // the open comment began with "{{"
    int commentColumn = 0;        // indentation of the line that opened it
    int comment = 0;
    int indent = 0;
    int lineNumber = 0;
    int physical = 0;    // physical lines read so far
    bool ended = false;  // the input ended while a line was joined: the next step is the end
    bool split = false;  // a keyword line delivered as the keyword, then the rest
};

// Text carried inside a C++ block comment: a "*/" in it would end that comment
// early, so it is written "* /"; a "/*" is written "/ *", which g++ warns of.
static std::string BlockCommentLine(std::string_view text) {
    if (text.find("*/") == std::string_view::npos && text.find("/*") == std::string_view::npos)
        return std::string(text);
    std::string s;
    for (size_t i = 0; i < text.size(); ++i) {
        s += text[i];
        bool pair = i + 1 < text.size() && ((text[i] == '*' && text[i + 1] == '/') ||
                                            (text[i] == '/' && text[i + 1] == '*'));
        if (pair) s += ' ';
    }
    return s;
}

// The comment-buffer entries for the brace comments of one physical line. The
// forms of comment-only lines stay: a line that opens a comment at its start
// gives "/*" alone, a line inside the comment itself, a line whose "}" is its
// first non-blank "*/". The first line of a comment opened after code carries
// its text after "/*", the closing line its text before "}" ahead of "*/". A
// comment within the line is one "//" entry at the line's indentation.
static void CarryPieces(LineLoop& lr, const std::string& line, const BraceLine& bl) {
    for (const BracePiece& pc : bl.pieces) {
        std::string_view all(line.data() + pc.from, pc.to - pc.from);
        std::string_view text(line.data() + pc.begin, pc.end - pc.begin);
        if (pc.opened && pc.closed) {
            std::string entry(static_cast<size_t>(GetIndent(line.c_str())), ' ');
            entry += "//";
            entry += BraceCommentText(std::string(all).c_str());
            lr.carried.push_back(entry);
        } else if (pc.opened) {
            lr.carried.push_back("/*");
            bool wholeLine = bl.openedAtStart && bl.pieces.size() == 1;
            if (!wholeLine && !text.empty()) lr.carried.push_back(BlockCommentLine(text));
        } else if (pc.closed) {
            std::string_view before(line.data(), pc.end);
            if (!AllBlank(before)) lr.carried.push_back(BlockCommentLine(before));
            lr.carried.push_back("*/");
        } else {
            lr.carried.push_back(BlockCommentLine(line));
        }
    }
}

static void AppendSpinText(SpinText& st, const std::string& line, const BraceLine& bl) {
    if (bl.pieces.empty() && !st.afterComment) {
        st.text += line;  // no comment on the line: the whole line
        return;
    }
    size_t k = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (k < bl.pieces.size() && i >= bl.pieces[k].from) {
            i = bl.pieces[k++].to - 1;
            st.afterComment = true;
            continue;
        }
        char c = line[i];
        if (st.afterComment) {
            bool blankBefore = st.text.empty() || IsBlank(st.text.back());
            if (blankBefore && IsBlank(c)) continue;
            if (!blankBefore && !IsBlank(c)) st.text += ' ';
            st.afterComment = false;
        }
        st.text += c;
    }
}

// A section keyword whose line carries more ("dat tbl long 1") stands for the
// keyword alone followed by the rest as a line of its own. When the token after
// the keyword is ":" or "=", the keyword is a name ("obj : "thing""); a comment
// after it stays on the keyword's line.
static bool SplitsAfterKeyword(const TokenList& tl) {
    if (tl.count() < 2) return false;
    const char* first = tl[0];
    if (!HasThreeChars(first)) return false;
    if (StrCompNoCase(first, "con") && StrCompNoCase(first, "dat") && StrCompNoCase(first, "var") &&
        StrCompNoCase(first, "obj"))
        return false;
    char c = tl[1][0];
    return c != ':' && c != '=' && c != '\'';
}

// Reads the next physical line and counts it; false at the end of the input.
static bool ReadPhysical(LineLoop& lr) {
    if (!ReadString(lr.raw, *lr.src, lr.src->unicode)) {
        lr.physical = 0;
        return false;
    }
    ++lr.physical;
    return true;
}

// The input ended inside a brace comment: the carried comment is closed.
static void CloseOpenComment(LineLoop& lr) {
    if (lr.commentState > 0) lr.carried.push_back("*/");
    lr.commentState = 0;
    lr.commentDoubled = false;
}

// Reads one physical line, carrying its comments and extending the delivered
// line and its Spin text.
static void TakeLine(LineLoop& lr) {
    ScanBraces(lr.raw, lr.commentState, lr.commentDoubled, lr.bl);
    CarryPieces(lr, lr.raw, lr.bl);
    lr.line += lr.bl.code;
    AppendSpinText(lr.st, lr.raw, lr.bl);
}

// Code that follows a comment at the start of its line stands where that
// comment's "{" stood, as if the comment were not there: "  { note } x := 1" is
// "  x := 1", and so is the line "    ends } x := 1" of a comment opened by
// "  { note" at column 2. So a comment cannot push code into a deeper block.
static void DropLeadingComments(LineLoop& lr, int before) {
    std::string& code = lr.line;
    size_t first = code.find_first_not_of(" \t");
    if (first == std::string::npos) return;
    if (before > 0) {
        code.replace(0, first, static_cast<size_t>(lr.commentColumn), ' ');
        return;
    }
    size_t indent = lr.raw.find_first_not_of(" \t");
    if (first > indent) code.erase(indent, first - indent);
}

// One step of the loop: the next line as the passes see it.
static LineKind Step(LineLoop& lr) {
    lr.carried.clear();
    lr.split = false;
    if (lr.ended) {
        lr.ended = false;
        return LINE_END;
    }
    if (!ReadPhysical(lr)) {
        CloseOpenComment(lr);
        return LINE_END;
    }
    lr.lineNumber = lr.physical;
    int before = lr.commentState;
    lr.line.clear();
    lr.st.text.clear();
    lr.st.afterComment = false;
    TakeLine(lr);
    DropLeadingComments(lr, before);
    if (AllBlank(lr.line)) {
        // Measured on the line as read: a comment line carries its indentation.
        lr.indent = GetIndent(lr.raw.c_str());
        if (before == 0) lr.commentColumn = lr.indent;
        lr.comment = lr.bl.pieces.empty() ? 0 : CommentCode(before, lr.commentState);
        return lr.comment ? LINE_BRACE : LINE_EMPTY;
    }
    // Code that goes on inside an open comment is joined with the lines up to
    // the comment's close: in Spin a brace comment is a blank, line ends in it too.
    while (lr.commentState > 0) {
        if (!ReadPhysical(lr)) {
            CloseOpenComment(lr);
            lr.ended = true;
            break;
        }
        TakeLine(lr);
    }
    lr.indent = GetIndent(lr.line.c_str());
    lr.comment = 0;
    tokenize(lr.tokens, lr.line.c_str());
    if (lr.tokens[0][0] == '\'') return LINE_QUOTE;
    lr.split = SplitsAfterKeyword(lr.tokens);
    return LINE_CODE;
}

// Appends a text to the table's area; its offset.
static size_t AddText(LineTable& tab, std::string_view text) {
    size_t at = tab.area.size();
    tab.area.append(text);
    tab.area.push_back('\0');
    return at;
}

// A length within one line, in the table's 32 bits.
static uint32_t WithinLine(size_t n) {
    if (n > UINT32_MAX) throw std::length_error("a source line of more than 4 GB");
    return static_cast<uint32_t>(n);
}

// The code line of a step that delivers tokens [from, to) of the loop's list;
// its line and Spin text are those of `same` when given.
static void AddCodeLine(LineTable& tab, const LineLoop& lr, int from, int to, const CodeLine* same) {
    CodeLine c;
    c.first = tab.tokens.size();
    c.count = WithinLine(static_cast<size_t>(to - from));
    c.area = tab.area.size();
    for (int k = from; k < to; ++k) tab.tokens.push_back(WithinLine(AddText(tab, lr.tokens[k]) - c.area));
    c.areaLen = WithinLine(tab.area.size() - c.area);
    c.lineLen = WithinLine(lr.line.size());
    c.textLen = WithinLine(lr.st.text.size());
    if (same) {
        c.line = same->line;
        c.text = same->text;
    } else {
        c.line = AddText(tab, lr.line);
        c.text = lr.st.text == lr.line ? c.line : AddText(tab, lr.st.text);  // most lines hold no comment
    }
    tab.code.push_back(c);
}

static void AddStep(LineTable& tab, LineLoop& lr, LineKind kind, int comment) {
    LineStep s{lr.lineNumber, lr.indent, static_cast<uint8_t>(kind), static_cast<uint8_t>(comment),
               static_cast<uint32_t>(lr.carried.size())};
    tab.steps.push_back(s);
    for (std::string& entry : lr.carried) tab.carried.push_back(std::move(entry));
    lr.carried.clear();
}

// Records one step; a keyword line with more on it records two, the keyword
// and then the rest ("dat tbl long 1": "dat", then "tbl long 1").
static void Record(LineTable& tab, LineLoop& lr, LineKind kind) {
    AddStep(tab, lr, kind, lr.comment);
    if (kind != LINE_CODE && kind != LINE_QUOTE) return;
    int count = lr.tokens.count();
    AddCodeLine(tab, lr, 0, lr.split ? 1 : count, nullptr);
    if (!lr.split) return;
    AddStep(tab, lr, LINE_CODE, 0);
    CodeLine keyword = tab.code.back();
    AddCodeLine(tab, lr, 1, count, &keyword);
}

const LineTable& SourceLines(Source& src) {
    if (src.lines) return *src.lines;
    auto tab = std::make_shared<LineTable>();
    LineLoop lr;
    lr.src = &src;
    src.pos = 0;
    src.lineFeed = 0;
    LineKind kind;
    do {
        kind = Step(lr);
        Record(*tab, lr, kind);
    } while (kind != LINE_END);
    std::string().swap(src.bytes);  // every later read walks the table
    src.pos = 0;
    src.lines = std::move(tab);
    return *src.lines;
}

LineKind ReadLine(LineReader& lr) {
    const LineTable& tab = *lr.table;
    const LineStep& s = tab.steps[lr.step];
    if (s.carried || !lr.carried.empty()) {
        auto carried = tab.carried.begin() + static_cast<long>(lr.carriedAt);
        lr.carried.assign(carried, carried + s.carried);
        lr.carriedAt += s.carried;
    }
    LineKind kind = static_cast<LineKind>(s.kind);
    if (kind == LINE_END) {
        lr.step = lr.code = lr.carriedAt = 0;  // rewound: a next read starts again
        return kind;
    }
    ++lr.step;
    lr.lineNumber = s.lineNumber;
    lr.indent = s.indent;
    lr.comment = s.comment;
    if (kind != LINE_CODE && kind != LINE_QUOTE) {
        lr.line.clear();
        lr.text.clear();
        return kind;
    }
    const CodeLine& c = tab.code[lr.code++];
    const char* area = tab.area.data();
    lr.line.assign(area + c.line, c.lineLen);
    lr.text.assign(area + c.text, c.textLen);
    lr.tokens.area.assign(area + c.area, area + c.area + c.areaLen);
    lr.tokens.tok.resize(c.count);
    char* own = lr.tokens.area.data();
    char** tok = lr.tokens.tok.data();
    const uint32_t* at = tab.tokens.data() + c.first;
    for (size_t k = 0; k < c.count; ++k) tok[k] = own + at[k];
    return kind;
}

// The steps before the next code line deliver nothing that a caller of
// NextCodeLine reads: they are passed over in the table without being copied out.
bool NextCodeLine(LineReader& lr) {
    const LineTable& tab = *lr.table;
    for (;;) {
        const LineStep& s = tab.steps[lr.step];
        if (s.kind == LINE_CODE || s.kind == LINE_END) break;
        ++lr.step;
        lr.carriedAt += s.carried;
        if (s.kind == LINE_QUOTE) ++lr.code;
    }
    if (ReadLine(lr) == LINE_END) return false;
    lr.mode = UpdateMode(lr.tokens[0], lr.mode);
    return true;
}
