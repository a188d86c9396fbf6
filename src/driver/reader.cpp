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
    while (ReadUnit(src, unit)) {
        int c = MapCodeUnit(unit);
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
