// Source line reader: hands the line loop one line at a time as 8-bit text
// without line-end characters, from 8-bit or UTF-16LE input, and rewinds at the
// end. The line loop reads each source once (its table serves every pass), and
// the run's cache reads each file once.
#include <cstring>
#include <filesystem>

#include "spinxlat.h"

int CheckForUnicode(Source& src) {
    src.pos = 0;
    src.lineFeed = 0;
    return src.bytes.size() >= 2 && static_cast<unsigned char>(src.bytes[0]) == 0xFF &&
           static_cast<unsigned char>(src.bytes[1]) == 0xFE;
}

void RemoveCRLF(std::string& text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
}

// The text of a line ends at its first NUL, as it would in a C string.
static void CutAtNul(std::string& line) {
    size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
}

// A line ends at a line feed, or at a run of carriage returns together with the
// line feed that may follow it (files with CR-only line ends are common).
static int ReadByteLine(std::string& line, Source& src) {
    const std::string& b = src.bytes;
    if (src.pos >= b.size()) {
        src.pos = 0;
        src.lineFeed = 0;
        return 0;
    }
    size_t start = src.pos;
    // The line feed, then the first carriage return before it. The line feed
    // found is kept for the lines before it: in a file whose lines end in CR
    // only, the search for it would otherwise run to the end for every line.
    const char* from = b.data() + start;
    if (src.lineFeed == 0 || src.lineFeed - 1 < start) {
        const void* lf = std::memchr(from, '\n', b.size() - start);
        src.lineFeed = (lf ? static_cast<size_t>(static_cast<const char*>(lf) - b.data()) : b.size()) + 1;
    }
    size_t end = src.lineFeed - 1;
    const void* cr = std::memchr(from, '\r', end - start);
    if (cr) end = static_cast<size_t>(static_cast<const char*>(cr) - b.data());
    line.assign(b, start, end - start);
    size_t p = end;
    while (p < b.size() && b[p] == '\r') ++p;
    if (p < b.size() && b[p] == '\n') ++p;
    src.pos = p;
    CutAtNul(line);
    return 1;
}

// Maps one UTF-16LE code unit to the character stored for it; -1 stores nothing.
static int MapCodeUnit(unsigned unit) {
    if (unit <= 0xFF) return static_cast<int>(unit);
    if (unit == 0xFEFF) return -1;
    if (unit == 0x2500) return '-';
    if (unit == 0x2502) return '|';
    return '+';
}

// A character of a quoted string as the chip's compiler stores it: its code in
// the Parallax font, whose arrows, Greek letters, bullets and box drawing take
// the places of the C1 controls and of a few others, and whose every code has a
// character of its own at $F000 + code; a character the font lacks is $FF. Code units recorded from the reference compiler.
static int FontCode(unsigned unit) {
    static const struct {
        unsigned short unit;
        unsigned char code;
    } kFont[] = {
        {0x0394, 0x10}, {0x03A3, 0x12}, {0x03A9, 0x13}, {0x03C0, 0x11}, {0x2022, 0x0F}, {0x2023, 0x0E},
        {0x20AC, 0xA4}, {0x2190, 0x02}, {0x2191, 0x04}, {0x2192, 0x03}, {0x2193, 0x05}, {0x221A, 0x15},
        {0x2248, 0x14}, {0x2500, 0x90}, {0x2502, 0x91}, {0x250C, 0x9F}, {0x2510, 0x9E}, {0x2514, 0x9D},
        {0x2518, 0x9C}, {0x251C, 0x95}, {0x2523, 0x99}, {0x2524, 0x94}, {0x252B, 0x98}, {0x252C, 0x97},
        {0x2533, 0x9B}, {0x2534, 0x96}, {0x253B, 0x9A}, {0x253C, 0x92}, {0x254B, 0x93}, {0x25B6, 0x07},
        {0x25C0, 0x06},
    };
    bool taken = (unit >= 0x90 && unit <= 0x9F) || unit == 0xA4;
    if (unit <= 0xFF && !taken) return static_cast<int>(unit);
    // The font's own page, $F000-$F0FF; but a NUL or a line end would end the line.
    unsigned code = unit & 0xFF;
    if ((unit & 0xFF00) == 0xF000 && code != 0 && code != '\n' && code != '\r') return static_cast<int>(code);
    for (const auto& f : kFont)
        if (f.unit == unit) return f.code;
    return 0xFF;
}

// Where a UTF-16 line's reading stands: inside a quoted string (outside any
// comment) its characters are stored as the chip stores them.
struct QuoteState {
    bool quoted = false;
    bool comment = false;  // after a "'" outside a string
    int braces = 0;
};

static int MapInLine(unsigned unit, QuoteState& q) {
    if (!q.comment && q.braces == 0) {
        if (unit == '"') q.quoted = !q.quoted;
        else if (q.quoted && unit != 0xFEFF && unit != '\r' && unit != '\n') return FontCode(unit);
        else if (unit == '\'') q.comment = true;
    }
    if (!q.quoted && !q.comment) q.braces += unit == '{' ? 1 : unit == '}' && q.braces > 0 ? -1 : 0;
    return MapCodeUnit(unit);
}

static int ReadUnit(Source& src, unsigned& unit) {
    if (src.pos + 2 > src.bytes.size()) return 0;  // a final odd byte is ignored
    unit = static_cast<unsigned char>(src.bytes[src.pos]) |
           static_cast<unsigned>(static_cast<unsigned char>(src.bytes[src.pos + 1])) << 8;
    src.pos += 2;
    return 1;
}

static int ReadUnicodeLine(std::string& line, Source& src) {
    line.clear();
    bool stored = false;
    unsigned unit = 0;
    QuoteState q;
    while (ReadUnit(src, unit)) {
        int c = MapInLine(unit, q);
        if (c < 0) continue;
        stored = true;
        if (c == '\n') break;
        if (c == '\r') {
            // A run of CRs and the LF that may follow end the line; BOMs between
            // them store nothing.
            size_t mark = src.pos;
            while (ReadUnit(src, unit)) {
                int d = MapCodeUnit(unit);
                if (d == '\r' || d < 0) {
                    mark = src.pos;
                    continue;
                }
                if (d == '\n') mark = src.pos;
                break;
            }
            src.pos = mark;
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    if (!stored) {
        src.pos = 0;
        return 0;
    }
    CutAtNul(line);
    return 1;
}

int ReadString(std::string& line, Source& src, int unicode) {
    int got = unicode ? ReadUnicodeLine(line, src) : ReadByteLine(line, src);
    if (got) RemoveCRLF(line);
    return got;
}

std::string SourceKey(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? fs::absolute(path, ec).lexically_normal().string() : p.string();
}

bool OpenSource(SourceCache* cache, const std::string& key, const std::string& path, bool forNames, Source& src) {
    if (cache) {
        auto found = cache->tables.find(key);
        if (found != cache->tables.end()) {
            src.lines = found->second;
            if (!forNames) cache->tables.erase(found);  // translated once: not needed again
            return true;
        }
    }
    if (!ReadWholeFile(path, src.bytes)) return false;
    src.unicode = CheckForUnicode(src);
    if (cache && forNames && cache->keep) {
        SourceLines(src);
        cache->tables.emplace(key, src.lines);
    }
    return true;
}
