// Literal conversion: turns Spin literal tokens into C++ text, either into a
// string (method code) or onto an output with the width written (DAT data, which
// wraps long initializer lines by that width).
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "spinxlat.h"

int IsConstant(const SymbolTable& st, const char* token) {
    char c = token[0];
    if (c == '"' || c == '$' || c == '%' || std::isdigit(static_cast<unsigned char>(c))) return 1;
    return GetSymbolType(st, FindSymbol(st, token)) == SYM_CONST;
}

// Hexadecimal digits of a bit string whose length is a multiple of 4.
static std::string BitsToHex(const std::string& bits) {
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < bits.size(); i += 4) {
        int v = 0;
        for (size_t k = 0; k < 4; ++k) v = v * 2 + (bits[i + k] - '0');
        hex += kHex[v];
    }
    return hex;
}

// "%%" literals are base 4: two bits a digit, written without leading zeros.
static std::string QuaternaryHex(const char* token) {
    std::string bits;
    for (const char* p = token + 2; *p; ++p)
        if (*p >= '0' && *p <= '3') {
            int d = *p - '0';
            bits += static_cast<char>('0' + (d >> 1));
            bits += static_cast<char>('0' + (d & 1));
        }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex = BitsToHex(bits);
    size_t first = hex.find_first_not_of('0');
    return first == std::string::npos ? "0" : hex.substr(first);
}

// "%" literals: one hexadecimal digit per group of four binary digits counted
// from the right, so the digit count follows the digits written (%0001 -> 0x1,
// %00001 -> 0x01); exact for any number of digits.
static std::string BinaryHex(const char* token) {
    std::string bits;
    for (const char* p = token; *p; ++p)
        if (*p == '0' || *p == '1') bits += *p;
    if (bits.empty()) return "0";
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    return BitsToHex(bits);
}

// The 32-bit pattern of an integer literal ($hex, %binary, %%quaternary or
// decimal digits, "_" passed over); false when it has no digit or needs more
// than 32 bits.
static bool LiteralBits(const char* token, uint32_t& bits) {
    unsigned base = 10;
    const char* p = token;
    if (p[0] == '$') base = 16, p += 1;
    else if (p[0] == '%' && p[1] == '%') base = 4, p += 2;
    else if (p[0] == '%') base = 2, p += 1;
    unsigned long long value = 0;
    bool any = false;
    for (; *p; ++p) {
        if (*p == '_') continue;
        int c = std::tolower(static_cast<unsigned char>(*p));
        unsigned d = std::isdigit(c) ? static_cast<unsigned>(c - '0') : std::isxdigit(c) ? static_cast<unsigned>(c - 'a' + 10) : 99;
        if (d >= base) return false;
        value = value * base + d;
        if (value > 0xFFFFFFFFull) return false;
        any = true;
    }
    bits = static_cast<uint32_t>(value);
    return any;
}

bool IsSignBitLiteral(const char* token) {
    uint32_t bits = 0;
    return LiteralBits(token, bits) && (bits & 0x80000000u);
}

// A literal whose 32-bit pattern has bit 31 set is the negative long the chip
// holds ($FFFF_FFFF is -1, $8000_0000 is less than 0); in C++ the same digits
// are an unsigned or wider number. It is written as the functional cast
// int32_t(0x...) around its hexadecimal text (`hex`, or the pattern for a
// decimal), which needs no brackets anywhere.
static std::string SignBitForm(const char* token, const std::string& hex) {
    uint32_t bits = 0;
    if (!LiteralBits(token, bits) || !(bits & 0x80000000u)) return hex;
    if (token[0] != '$' && token[0] != '%') {
        char buf[24];
        std::snprintf(buf, sizeof buf, "int32_t(0x%X)", static_cast<unsigned>(bits));
        return buf;
    }
    return "int32_t(" + hex + ")";
}

const char* ProcessBinaryConstant(SymbolTable& st, const char* token) {
    std::string text = "0x";
    text += (token[0] == '%' && token[1] == '%') ? QuaternaryHex(token) : BinaryHex(token);
    return CopyString(st, SignBitForm(token, text));
}

std::string HexConstant(const char* token) { return SignBitForm(token, "0x" + RemoveUnderScore(token + 1)); }

int PrintNumber(const char* text, Out& out) {
    for (const char* p = text; *p; ++p)
        if (*p != '_') out.text += *p;
    return static_cast<int>(std::strlen(text));
}

std::string RemoveUnderScore(const char* text) {
    std::string s;
    for (const char* p = text; *p; ++p)
        if (*p != '_') s += *p;
    return s;
}

std::string DecimalText(const char* token) {
    // "010" is ten in Spin and eight in C++: the leading zeros go, the last
    // digit before a "." or an exponent stays ("0", "0.5", "0e3").
    std::string s = RemoveUnderScore(token);
    size_t zeros = 0;
    while (zeros + 1 < s.size() && s[zeros] == '0' && s[zeros + 1] >= '0' && s[zeros + 1] <= '9') ++zeros;
    return s.substr(zeros);
}

std::string CharLiteral(char c) {
    std::string s = "'";
    if (c == '\'' || c == '\\') s += '\\';
    s += c;
    s += '\'';
    return s;
}

// The characters between a string token's first and last character, as
// character literals separated by ", ".
static std::string QuotedChars(const char* token) {
    std::string s;
    size_t len = std::strlen(token);
    for (size_t i = 1; i + 1 < len; ++i) {
        if (i > 1) s += ", ";
        s += CharLiteral(token[i]);
    }
    return s;
}

std::string StringConstant(SymbolTable& st, const char* token) {
    char c = token[0];
    if (c == '$') return HexConstant(token);
    if (c == '%') return ProcessBinaryConstant(st, token);
    if (c == '"') return QuotedChars(token);
    if (std::isdigit(static_cast<unsigned char>(c))) return SignBitForm(token, DecimalText(token));
    return token;
}

int PrintConstant(SymbolTable& st, const char* token, Out& out) {
    char c = token[0];
    if (c == '$' && !IsSignBitLiteral(token)) {
        Write(out, "0x");
        return 2 + PrintNumber(token + 1, out);
    }
    if (std::isdigit(static_cast<unsigned char>(c)) && !IsSignBitLiteral(token)) {
        // The width is the token's length, as for every decimal literal: the DAT
        // pass's column estimate runs ahead by the characters not written.
        Write(out, DecimalText(token));
        return static_cast<int>(std::strlen(token));
    }
    std::string text = StringConstant(st, token);
    Write(out, text);
    return static_cast<int>(text.size());
}
