// Checks every name of runtime/spin.h outside the host layer against the values
// that Spin gives on the Propeller, using the call forms that generated code
// writes (the host layer has host_test.cpp). A plain harness (check.h) so that
// the same program builds with g++ -m32. Prints one line per failure and
// "N passed, N failed".
#include <climits>
#include <cstdio>
#include <cstring>

#include "check.h"

// ---------------------------------------------------------------------------
// Operators: one row per case, the expression as text, its value, Spin's value.
struct OpCase {
    const char* text;
    int32_t got;
    unsigned long long want;  // the 32-bit pattern Spin gives
};
#define OP(expr, want) {#expr, (expr), (want)}

static void TestOperators() {
    const int32_t N = NEGX;  // $8000_0000
    const OpCase cases[] = {
        // >> logical, low 5 bits of the count
        OP(SHR(-1, -1), 1), OP(SHR(N, 31), 1), OP(SHR(-1, 28), 0xF), OP(SHR(0x1234, 32), 0x1234),
        OP(SHR(-8, 1), 0x7FFFFFFC),
        // ~> arithmetic
        OP(SAR(-8, 1), 0xFFFFFFFC), OP(SAR(N, 31), 0xFFFFFFFF), OP(SAR(-1, -1), 0xFFFFFFFF),
        OP(SAR(0x40, 33), 0x20), OP(SAR(1, 32), 1), OP(SAR(0x7FFFFFFF, 30), 1),
        // -> and <- rotate 32 bits
        OP(ROR(1, 1), 0x80000000), OP(ROR(0x12345678, 8), 0x78123456), OP(ROR(5, 32), 5),
        OP(ROL(N, 1), 1), OP(ROL(0x12345678, 4), 0x23456781), OP(ROL(1, -1), 0x80000000),
        OP(ROL(7, 0), 7),
        // >< reverses the low n bits, n = 0 meaning 32
        OP(REV(1, 0), 0x80000000), OP(REV(1, 32), 0x80000000), OP(REV(1, 33), 1),
        OP(REV(0xB, 4), 0xD), OP(REV(0xFF, 4), 0xF), OP(REV(0x12345678, 0), 0x1E6A2C48),
        OP(REV(N, 1), 0), OP(REV(-1, 31), 0x7FFFFFFF),
        // <# signed minimum, #> signed maximum
        OP(LIM_MAX(5, 3), 3), OP(LIM_MAX(-1, 1), 0xFFFFFFFF), OP(LIM_MAX(N, 0), 0x80000000),
        OP(LIM_MIN(5, 10), 10), OP(LIM_MIN(-5, 0), 0), OP(LIM_MIN(N, 0), 0),
        OP(LIM_MIN(-1, N), 0xFFFFFFFF), OP(LIM_MAX(LIM_MIN(42, 0), 9), 9),
        // ** high 32 bits of the signed product
        OP(MULHIGH(-1, 1), 0xFFFFFFFF), OP(MULHIGH(3, 5), 0), OP(MULHIGH(65536, 65536), 1),
        OP(MULHIGH(-65536, 65536), 0xFFFFFFFF), OP(MULHIGH(0x7FFFFFFF, 0x7FFFFFFF), 0x3FFFFFFF),
        OP(MULHIGH(N, N), 0x40000000), OP(MULHIGH(N, -1), 0),
        // || absolute value
        OP(ABS(-5), 5), OP(ABS(7), 7), OP(ABS(0), 0), OP(ABS(N), 0x80000000),
        OP(ABS(-0x7FFFFFFF), 0x7FFFFFFF),
        // ^^ square root of the value taken as unsigned
        OP(SQRT(-1), 65535), OP(SQRT(N), 46340), OP(SQRT(0), 0), OP(SQRT(1), 1), OP(SQRT(15), 3),
        OP(SQRT(16), 4), OP(SQRT(Spin(0xFFFE0001)), 65535), OP(SQRT(Spin(0xFFFE0000)), 65534),
        // ~ sign-extends from bit 7, ~~ from bit 15
        OP(SEXB(0x80), 0xFFFFFF80), OP(SEXB(0x7F), 0x7F), OP(SEXB(0x17F), 0x7F), OP(SEXB(0x1FF), 0xFFFFFFFF), OP(SEXB(0x100), 0),
        OP(SEXW(0x8000), 0xFFFF8000), OP(SEXW(0x7FFF), 0x7FFF), OP(SEXW(0x18000), 0xFFFF8000),
        OP(SEXW(0xFFFF), 0xFFFFFFFF),
        // |< decode, >| encode
        OP(DEC(32), 1), OP(DEC(-1), 0x80000000), OP(DEC(0), 1), OP(DEC(5), 32), OP(DEC(31), 0x80000000),
        OP(ENC(0), 0), OP(ENC(1), 1), OP(ENC(-1), 32), OP(ENC(N), 32), OP(ENC(0x100), 9), OP(ENC(3), 2),
        // x |<= y and x >|= y, written x = DEC(x, y): x := |< y, x := >| y
        OP(DEC(123, 3), 8), OP(DEC(-1, 32), 1), OP(ENC(0, 8), 4), OP(ENC(99, 0), 0),
    };
    for (const OpCase& c : cases)
        Check(c.got == Spin(c.want), c.text, c.got, Spin(c.want), __LINE__);

    // A result is always a sign-extended 32-bit value, whatever the width of int32_t.
    EXPECT(SHR(N, 0), N);
    EXPECT(ROR(1, 1) < 0, 1);
    EXPECT(DEC(31) < 0, 1);
}

// Every operator takes and gives int32_t, on every host.
static_assert(std::is_same_v<decltype(SHR(1, 1)), int32_t> && std::is_same_v<decltype(SPIN_DIV(1, 1)), int32_t> &&
                  std::is_same_v<decltype(lookup(1, 2)), int32_t>,
              "runtime values are int32_t");

// ---------------------------------------------------------------------------
// Memory views, in the forms the method pass writes, over an object in the hub
// (a DAT image and a few variables whose addresses are taken).
struct Memory {
    hub_longs<3> tbl = {10, 20, 30};  // tbl long 10, 20, 30
    hub_bytes<8> bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    hub_words<4> words = {0x1111, 0x2222, 0x3333, 0x4444};
    hub_long y, m, v, ptr, cell;
    hub_byte b;
    hub_word wv;
};
static Memory& mem = spin_host::New<Memory>();

static void TestMemoryViews() {
    Memory& d = mem;
    int32_t x, p;
    d.y = 0x11223344;

    // x := y.byte[1], x := y.word, y.word := 5: little-endian parts of a int32_t
    x = BYTE(ADDR(&d.y))[1];
    EXPECT(x, 0x33);
    EXPECT(BYTE(ADDR(&d.y))[0], 0x44);
    x = WORD(ADDR(&d.y));
    EXPECT(x, 0x3344);
    EXPECT(WORD(ADDR(&d.y))[1], 0x1122);
    WORD(ADDR(&d.y)) = 5;
    EXPECT(d.y, 0x11220005);
    BYTE(ADDR(&d.y))[2] = 0x1FF;  // stores truncate
    EXPECT(d.y, 0x11FF0005);

    // byte and word reads are unsigned
    d.m = -1;
    EXPECT(BYTE(ADDR(&d.m))[2], 255);
    EXPECT(WORD(ADDR(&d.m)), 65535);
    EXPECT(LONG(ADDR(&d.m)), -1);

    // byte[p] := 1 and x := int32_t[p][2], p an address in a int32_t
    p = ADDR(d.bytes);
    BYTE(p)[0] = 9;
    EXPECT(d.bytes[0], 9);
    x = BYTE(p)[7];
    EXPECT(x, 8);
    EXPECT(WORD(p + 2), 0x0403);
    EXPECT(WORD(p + 1), 0x0209);  // not a multiple of 2: the word below, as the chip reads it
    EXPECT(LONG(p + 3), 0x04030209);
    EXPECT(&WORD(p + 1)[1], p + 3);  // the address keeps its low bits
    p = ADDR(d.tbl);
    x = LONG(p)[2];
    EXPECT(x, 30);
    EXPECT(LONG(&d.tbl[0])[1], 20);           // a pointer into the hub works as well
    EXPECT(LONG(ADDR(&d.tbl.element[2]))[-1], 20);  // negative index
    LONG(p)[1] = 21;
    EXPECT(d.tbl[1], 21);
    d.v = 7;
    LONG(ADDR(&d.v)) = 8;  // int32_t[@v] := 8 on a int32_t variable
    EXPECT(d.v, 8);
    EXPECT(WORD(ADDR(d.words))[3], 0x4444);
    EXPECT(BYTE(SPIN_STR("Spin"))[2], 'i');  // string("Spin")

    // int32_t[int32_t[cell]][1]: an address read through a view
    d.ptr = ADDR(d.tbl);
    d.cell = ADDR(&d.ptr);
    EXPECT(LONG(LONG(d.cell))[2], 30);
    EXPECT(LONG(LONG(d.cell)[0])[0], 10);

    // a view assigned from a view copies the value, it does not rebind
    int32_t bytes = ADDR(d.bytes), words = ADDR(d.words), tbl = ADDR(d.tbl);
    BYTE(bytes)[1] = BYTE(bytes)[7];
    EXPECT(d.bytes[1], 8);
    EXPECT(d.bytes[7], 8);
    WORD(words)[0] = WORD(words)[1];
    EXPECT(d.words[0], 0x2222);
    BYTE(bytes)[2] = WORD(words)[3];  // other size: truncated value
    EXPECT(d.bytes[2], 0x44);
    int32_t chain = (BYTE(bytes)[3] = 300);  // the assignment's value is what was stored
    EXPECT(chain, 44);

    // compound assignment and ++/--
    d.bytes[0] = 250;
    p = bytes;
    BYTE(p)[0] += 10;  // wraps in 8 bits
    EXPECT(d.bytes[0], 4);
    BYTE(p)[0] -= 5;
    EXPECT(d.bytes[0], 255);
    WORD(words)[2] = 0xFFFF;
    ++WORD(words)[2];
    EXPECT(d.words[2], 0);
    x = WORD(words)[2]--;
    EXPECT(x, 0);
    EXPECT(d.words[2], 0xFFFF);
    x = ++LONG(tbl)[0];
    EXPECT(x, 11);
    x = LONG(tbl)[0]++;
    EXPECT(x, 11);
    EXPECT(d.tbl[0], 12);
    LONG(tbl)[0] *= 3;
    EXPECT(d.tbl[0], 36);
    LONG(tbl)[0] /= 5;
    EXPECT(d.tbl[0], 7);
    LONG(tbl)[0] %= 4;
    EXPECT(d.tbl[0], 3);
    LONG(tbl)[0] <<= 4;
    EXPECT(d.tbl[0], 48);
    LONG(tbl)[0] >>= 2;
    EXPECT(d.tbl[0], 12);
    LONG(tbl)[0] |= 3;
    LONG(tbl)[0] &= 0xE;
    LONG(tbl)[0] ^= 0x5;
    EXPECT(d.tbl[0], 11);
    LONG(tbl)[0] = POSX;
    LONG(tbl)[0] += 1;  // wraps at 32 bits, never undefined
    EXPECT(d.tbl[0], NEGX);
    LONG(tbl)[0] <<= 33;  // the count's low 5 bits
    EXPECT(d.tbl[0], 0);
    BYTE(ADDR(&d.y)) = 0;  // unindexed view on a int32_t
    BYTE(bytes)[4]--;
    EXPECT(d.bytes[4], 4);
    x = BYTE(bytes)[4] + BYTE(bytes)[5] * 2;  // arithmetic on views
    EXPECT(x, 16);
    EXPECT(-BYTE(bytes)[4], -4);
    EXPECT(!BYTE(ADDR(&d.y)), 1);  // as a condition
    x = 0;
    if (BYTE(bytes)[4]) x = 2;
    EXPECT(x, 2);

    // byte and word variables are viewed at their own address
    d.b = 200;
    d.wv = 0xABCD;
    EXPECT(BYTE(ADDR(&d.b)), 200);
    EXPECT(BYTE(ADDR(&d.wv))[1], 0xAB);
    BYTE(ADDR(&d.wv))[0] = 0x12;
    EXPECT(d.wv, 0xAB12);

    // the views in other expression positions
    switch (BYTE(bytes)[4]) {
    case 4: x = 1; break;
    default: x = 0; break;
    }
    EXPECT(x, 1);
    EXPECT(SHR(WORD(words)[3], 4), 0x444);
    EXPECT(d.bytes[BYTE(bytes)[4] - 4] == BYTE(bytes)[0], 1);
}

// ---------------------------------------------------------------------------
// repeat v from a to b step s, as generated:
//     v = a; do { body } while(repeat_from(v, a, b, s));
struct LoopCase {
    int32_t a, b, s;
    int passes;         // passes through the body
    std::uint32_t end;   // the value v holds afterwards, as a 32-bit pattern
};

static int RunLoop(int32_t a, int32_t b, int32_t s, int32_t& v, int cap) {
    int passes = 0;
    v = a;
    do {
        passes++;
    } while (passes < cap && repeat_from(v, a, b, s));
    return passes;
}

static void TestRepeatFrom() {
    const LoopCase cases[] = {
        {1, 10, 1, 10, 11},       // 1 to 10 ends at 11
        {10, 1, 1, 10, 0},        // 10 to 1 ends at 0
        {1, 10, 3, 4, 13},        // 1, 4, 7, 10, then 13
        {5, 5, 1, 1, 6},          // one pass
        {0, 3, 2, 2, 4},          // 0, 2, then 4
        {-3, 3, 2, 4, 5},         // -3, -1, 1, 3
        {3, -3, 2, 4, 0xFFFFFFFB},  // 3, 1, -1, -3, then -5
        {1, 10, -1, 1, 0},        // a negative step leaves after one pass
        {10, 1, -1, 1, 11},
        {0x7FFFFFFE, 0x7FFFFFFF, 1, 2, 0x80000000},  // a wrap past $7FFF_FFFF leaves
        {Spin(0x80000001), Spin(0x80000000), 1, 2, 0x7FFFFFFF},  // and one below $8000_0000
        {0x40000000, 0x7FFFFFFF, 0x40000000, 1, 0x80000000},  // a big step wraps and leaves
    };
    for (const LoopCase& c : cases) {
        int32_t v = 0;
        int passes = RunLoop(c.a, c.b, c.s, v, 1000);
        char what[96];
        std::snprintf(what, sizeof what, "repeat from %d to %d step %d: passes", c.a, c.b, c.s);
        Check(passes == c.passes, what, passes, c.passes, __LINE__);
        std::snprintf(what, sizeof what, "repeat from %d to %d step %d: end", c.a, c.b, c.s);
        Check(v == Spin(c.end), what, v, Spin(c.end), __LINE__);
    }

    // step 0 never ends: stopped by hand after 1000 passes, v unchanged
    int32_t v = 0;
    EXPECT(RunLoop(4, 9, 0, v, 1000), 1000);
    EXPECT(v, 4);

    // b, s and the direction are evaluated again on every pass
    int32_t i, b = 10, s = 1;
    int passes = 0;
    i = 1;
    do {
        passes++;
        if (i == 3) b = 4;
    } while (repeat_from(i, 1, b, s));
    EXPECT(passes, 4);
    EXPECT(i, 5);
    b = 10;
    passes = 0;
    i = 1;
    do {
        passes++;
        if (i == 3) b = 0;  // now a > b: counts down from 3 to 2, outside [0, 1]
    } while (repeat_from(i, 1, b, s));
    EXPECT(passes, 3);
    EXPECT(i, 2);
    b = 20;
    passes = 0;
    i = 0;
    do {
        passes++;
        s = i + 1;  // 0, 1, 3, 7, 15, then 31
    } while (repeat_from(i, 0, b, s));
    EXPECT(passes, 5);
    EXPECT(i, 31);

    // the loop variable may be a byte variable (stores truncate) or a memory view
    byte bv;
    passes = 0;
    bv = 250;
    do {
        passes++;
    } while (repeat_from(bv, 250, 255, 1));
    EXPECT(passes, 6);
    EXPECT(bv, 0);  // 256 stored in a byte
    hub_longs<2>& cell = spin_host::New<hub_longs<2>>();
    int32_t p = ADDR(cell);
    passes = 0;
    LONG(p)[1] = 1;
    do {
        passes++;
    } while (repeat_from(LONG(p)[1], 1, 3, 1));
    EXPECT(passes, 3);
    EXPECT(cell[1], 4);
}

// ---------------------------------------------------------------------------
// abort and the abort trap, as generated.
static int32_t Deep(int32_t n, int32_t value, bool aborts) {
    if (n == 0) {
        if (aborts) longjmp(envbuf, value);  // abort value
        return 0;
    }
    return Deep(n - 1, value, aborts) + 1;
}

static int32_t Normal() { return 42; }

// x := \Deep(3, v): the trap as an assignment
static int32_t TrapAssign(int32_t value, bool aborts) {
    int32_t x;
    if (!(x = setjmp(envbuf))) x = aborts ? Deep(3, value, true) : Normal();
    return x;
}

// \Deep(2, 9): the trap as a statement; the rest of the statement is skipped
static int32_t TrapStatement() {
    volatile int32_t reached = 0;
    if (!setjmp(envbuf)) reached = Deep(2, 9, true) + 100;
    return reached;
}

static void TestAbort() {
    EXPECT(TrapAssign(7, true), 7);  // unwinds several calls up to the trap
    EXPECT(TrapAssign(7, false), 42);
    EXPECT(TrapAssign(-5, true), -5);
    EXPECT(TrapAssign(0, true), 1);  // abort 0 reaches the trap as 1
    EXPECT(TrapAssign(NEGX, true), NEGX);
    EXPECT(TrapStatement(), 0);
}

// ---------------------------------------------------------------------------
// Built-in methods.
struct Buffers {
    hub_bytes<8> buf;
    hub_words<5> w;
    hub_longs<5> l;
};

static bool BytesAre(const hub_bytes<8>& b, const char* want) {
    for (int i = 0; i < 8; i++)
        if (b[i] != static_cast<byte>(want[i])) return false;
    return true;
}

static void SetBytes(hub_bytes<8>& b, const char* text) {
    for (int i = 0; i < 8; i++) b[i] = text[i];
}

static void TestBuiltins() {
    Buffers& d = spin_host::New<Buffers>();
    const int32_t buf = ADDR(d.buf), w = ADDR(d.w), l = ADDR(d.l);
    SetBytes(d.buf, "abcdefgh");
    bytefill(buf, 0x1FF, 3);  // bytefill(address, value, count)
    EXPECT(d.buf[0] == 0xFF && d.buf[2] == 0xFF && d.buf[3] == 'd', 1);
    bytefill(buf + 3, 'z', 0);  // a count of 0 does nothing, so does a negative one
    bytefill(buf + 3, 'z', -4);
    EXPECT(d.buf[3], 'd');

    // bytemove(dest, src, count) with overlap in both directions
    SetBytes(d.buf, "abcdefgh");
    bytemove(buf + 2, buf, 4);
    EXPECT(BytesAre(d.buf, "ababcdgh"), 1);
    SetBytes(d.buf, "abcdefgh");
    bytemove(buf, buf + 2, 4);
    EXPECT(BytesAre(d.buf, "cdefefgh"), 1);

    for (int i = 0; i < 5; i++) d.w[i] = i + 1;
    wordfill(w, 0x12345, 2);  // value truncated to a word
    EXPECT(d.w[0] == 0x2345 && d.w[1] == 0x2345 && d.w[2] == 3, 1);
    wordmove(w + 2, w, 3);  // forward overlap
    EXPECT(d.w[1] == 0x2345 && d.w[2] == 0x2345 && d.w[3] == 3 && d.w[4] == 5, 1);
    wordmove(w, w + 4, 3);  // backward overlap
    EXPECT(d.w[0] == 0x2345 && d.w[1] == 3 && d.w[2] == 5, 1);

    for (int i = 0; i < 5; i++) d.l[i] = i + 1;
    longfill(l, -1, 2);
    EXPECT(d.l[0] == -1 && d.l[1] == -1 && d.l[2] == 3, 1);
    longmove(l + 8, l, 3);
    EXPECT(d.l[2] == -1 && d.l[3] == -1 && d.l[4] == 3, 1);
    longmove(l, l + 4, 4);
    EXPECT(d.l[0] == -1 && d.l[1] == -1 && d.l[2] == -1 && d.l[3] == 3 && d.l[4] == 3, 1);
    longfill(l, 7, 0);
    EXPECT(d.l[0], -1);
    longfill(l + 1, 9, 1);  // not a multiple of 4: the long below, as on the chip
    EXPECT(d.l[0], 9);

    EXPECT(strsize(SPIN_STR("hello")), 5);
    EXPECT(strsize(SPIN_STR("")), 0);
    EXPECT(strsize(SPIN_STR("spin\0more")), 4);
    int32_t s = SPIN_STR("abc");
    EXPECT(strcomp(s, SPIN_STR("abc")), TRUE);
    EXPECT(strcomp(s, SPIN_STR("abd")), FALSE);
    EXPECT(strcomp(s, SPIN_STR("abcd")), FALSE);
    EXPECT(strcomp(SPIN_STR(""), SPIN_STR("")), -1);
    SetBytes(d.buf, "abc\0xxxx");
    EXPECT(strcomp(&d.buf[0], s), -1);  // a pointer into the hub and an address

    EXPECT(TRUE, -1);
    EXPECT(FALSE, 0);
    EXPECT(POSX, 0x7FFFFFFF);
    EXPECT(NEGX, Spin(0x80000000));
}

// ---------------------------------------------------------------------------
// lookup, lookupz, lookdown, lookdownz, in the form "lookupz(i: a, b..c, "xy")"
// is written: lookupz(i, a, spin_range(b, c), 'x', 'y').
static_assert(lookup(2, 10, 20) == 20 && lookdown(20, 10, 20) == 2, "the lookups are constexpr");

static void TestLookups() {
    const int32_t N = NEGX;
    const OpCase cases[] = {
        // lookup is 1-based, lookupz 0-based; out of range gives 0
        OP(lookup(1, 10, 20, 30), 10), OP(lookup(3, 10, 20, 30), 30), OP(lookup(0, 10, 20, 30), 0),
        OP(lookup(4, 10, 20, 30), 0), OP(lookup(-1, 10, 20, 30), 0), OP(lookup(N, 10), 0),
        OP(lookupz(0, 10, 20, 30), 10), OP(lookupz(2, 10, 20, 30), 30), OP(lookupz(3, 10, 20, 30), 0),
        OP(lookupz(-1, 10, 20, 30), 0), OP(lookupz(POSX, 10), 0),
        // a range expands in written order: lookup(i: 5..1) gives 5, 4, 3, 2, 1
        OP(lookup(1, spin_range(5, 1)), 5), OP(lookup(2, spin_range(5, 1)), 4),
        OP(lookup(5, spin_range(5, 1)), 1), OP(lookup(6, spin_range(5, 1)), 0),
        OP(lookupz(1, spin_range(1, 5)), 2), OP(lookup(2, spin_range(-1, -3)), 0xFFFFFFFE),
        OP(lookup(2, spin_range(N, N + 1)), 0x80000001), OP(lookup(1, spin_range(7, 7)), 7),
        // values and ranges mixed: 7, 1, 2, 3, 9
        OP(lookup(1, 7, spin_range(1, 3), 9), 7), OP(lookup(2, 7, spin_range(1, 3), 9), 1),
        OP(lookup(4, 7, spin_range(1, 3), 9), 3), OP(lookup(5, 7, spin_range(1, 3), 9), 9),
        OP(lookup(6, 7, spin_range(1, 3), 9), 0),
        // a string in the list is its characters: lookupz(i: "xy")
        OP(lookupz(0, 'x', 'y'), 'x'), OP(lookupz(1, 'x', 'y'), 'y'), OP(lookup(3, 'x', 'y'), 0),
        OP(lookup(1, '\xE9'), 0xE9), OP(lookdown(0xE9, 'a', '\xE9'), 2),  // characters are bytes
        // items are 32-bit values: a hexadecimal literal $FFFF_FFFF is -1
        OP(lookup(1, 0xFFFFFFFF), 0xFFFFFFFF), OP(lookdown(-1, 0, 0xFFFFFFFF), 2),
        // lookdown: the position of the first match, 0 when absent
        OP(lookdown(20, 10, 20, 30), 2), OP(lookdown(5, 10, 20, 30), 0), OP(lookdown(1, 1, 1), 1),
        OP(lookdownz(20, 10, 20, 30), 1), OP(lookdownz(10, 10, 20, 30), 0),
        OP(lookdownz(99, 10, 20, 30), 0), OP(lookdown('b', 'a', 'b'), 2),
        // lookdown in ranges: 5, 4, 3, 2, 1
        OP(lookdown(2, spin_range(5, 1)), 4), OP(lookdownz(2, spin_range(5, 1)), 3),
        OP(lookdown(5, spin_range(1, 5)), 5), OP(lookdown(0, spin_range(1, 5)), 0),
        OP(lookdown(-2, spin_range(-1, -3)), 2),
        // the first match wins across items: 7, 1, 2, 3, 3
        OP(lookdown(3, 7, spin_range(1, 3), 3), 4), OP(lookdown(9, spin_range(1, 3), 9), 4),
        OP(lookdown(3, spin_range(1, 5), spin_range(3, 0)), 3),
        OP(lookdown(0, spin_range(1, 5), spin_range(3, 0)), 9),
    };
    for (const OpCase& c : cases)
        Check(c.got == Spin(c.want), c.text, c.got, Spin(c.want), __LINE__);

    // the index, the value and the items may be variables and views
    byte b = 2;
    EXPECT(lookup(b, 10, 20), 20);
    hub_bytes<2>& bs = spin_host::New<hub_bytes<2>>();
    bs = {1, 2};
    hub_words<3>& ws = spin_host::New<hub_words<3>>();
    ws = {0x1111, 0x2222, 0x3333};
    EXPECT(lookup(2, BYTE(ADDR(bs))[0], BYTE(ADDR(bs))[1]), 2);
    EXPECT(lookdown(WORD(ADDR(ws))[2], 0x1111, 0x2222, 0x3333), 3);
    int32_t i = 3, lo = 10, hi = 12;
    EXPECT(lookupz(i, 1, spin_range(lo + 1, hi)), 0);  // 1, 11, 12
    EXPECT(lookupz(i - 1, 1, spin_range(lo + 1, hi)), 12);
}

// ---------------------------------------------------------------------------
// ?x and x?: RAND_FWD(x), RAND_REV(x) update x and give its new value, with the
// Propeller's generator (32 steps of a shift with the parity of x & $17 fed into
// bit 31, or of x & $8000_000B fed into bit 0 backward).
static void TestRandom() {
    // the chip's values: ?0 = ?1 = -805306367, ?2 = 1879048195,
    // ?(-1) = -1342177280, (0)? = (1)? = -1555657445
    const struct {
        int32_t seed, forward, backward;
    } kSteps[] = {
        {0, -805306367, -1555657445},
        {1, -805306367, -1555657445},
        {2, 1879048195, Spin(0xE5CB972D)},
        {-1, -1342177280, 0x613D84F6},
    };
    for (const auto& s : kSteps) {
        int32_t f = s.seed, b = s.seed;
        EXPECT(RAND_FWD(f), s.forward);
        EXPECT(f, s.forward);
        EXPECT(RAND_REV(b), s.backward);
        EXPECT(b, s.backward);
    }

    // forward from 1, then back the same way
    int32_t x = 1;
    EXPECT(RAND_FWD(x), Spin(0xD0000001));  // -805306367
    EXPECT(RAND_FWD(x), Spin(0x51000001));
    EXPECT(RAND_FWD(x), Spin(0xB8D00001));
    EXPECT(x, Spin(0xB8D00001));
    EXPECT(RAND_REV(x), Spin(0x51000001));
    EXPECT(RAND_REV(x), Spin(0xD0000001));
    EXPECT(RAND_REV(x), 1);

    // mutually inverse, and never 0, over a spread of seeds
    const int32_t seeds[] = {1, -1, 2, NEGX, POSX, 0x12345678, Spin(0xDEADBEEF), 0x40490FDB, 65536};
    int ok = 0;
    for (int32_t seed : seeds) {
        int32_t v = seed;
        for (int n = 0; n < 1000; n++) {
            int32_t before = v;
            int32_t f = RAND_FWD(v);
            int32_t back = f;
            ok += (RAND_REV(back) == before) && f != 0 && f != before;
            int32_t r = before;
            RAND_REV(r);
            ok += RAND_FWD(r) == before;
        }
    }
    EXPECT(ok, 2 * 1000 * static_cast<int32_t>(sizeof seeds / sizeof seeds[0]));

    // a byte variable keeps the low byte; a view is updated in place; the
    // value is the 32-bit one before it is stored (the chip's, recorded with
    // the reference compiler and the simulator)
    byte b = 0;
    EXPECT(RAND_FWD(b), -805306367);  // $D000_0001
    EXPECT(b, 0x01);
    word w = 2;
    EXPECT(RAND_FWD(w), 1879048195);
    EXPECT(w, 1879048195 & 0xFFFF);
    hub_longs<2>& cell = spin_host::New<hub_longs<2>>();
    cell[1] = 1;
    EXPECT(RAND_FWD(LONG(ADDR(cell))[1]), -805306367);
    EXPECT(cell[1], -805306367);
    EXPECT(RAND_REV(BYTE(ADDR(cell))[0]), -1555657445);
    EXPECT(BYTE(ADDR(cell))[0], -1555657445 & 0xFF);

    // a value that takes no assignment gives the next value and keeps its own
    struct ReadOnly {
        int32_t v;
        operator int32_t() const { return v; }
    };
    const ReadOnly seed{2};
    EXPECT(RAND_FWD(seed), 1879048195);
    EXPECT(RAND_REV(ReadOnly{0}), -1555657445);
    EXPECT(seed.v, 2);
}

// ---------------------------------------------------------------------------
// The abort trap inside an expression: SPIN_TRAP(call).
static int32_t Outer() {
    int32_t inner = SPIN_TRAP(Deep(2, 5, true));  // trapped here: 5
    longjmp(envbuf, inner + 10);               // reaches the trap around Outer
}

static int32_t Mid() {
    int32_t got = SPIN_TRAP(Normal());  // no abort: 42, and the enclosing trap is back
    longjmp(envbuf, got + 1);
}

struct TrapObject {  // as in a generated class: the call is a method, through this
    int32_t base = 100;
    int32_t Fail(int32_t v) { longjmp(envbuf, v); }
    int32_t Use(int32_t v) { return base + SPIN_TRAP(Fail(v)); }
};

static void TestSpinTrap() {
    EXPECT(SPIN_TRAP(Normal()), 42);
    EXPECT(SPIN_TRAP(Deep(3, 7, true)), 7);
    EXPECT(1 + SPIN_TRAP(Deep(3, 7, true)), 8);
    EXPECT(SPIN_TRAP(Deep(1, 0, true)), 1);  // abort 0 reaches the trap as 1
    EXPECT(SPIN_TRAP(Deep(1, -3, true)) < 0, 1);
    EXPECT(SPIN_TRAP(Deep(4, 0, false)), 4);  // the call's result
    EXPECT(SPIN_TRAP(Outer()), 15);           // nested traps: each abort reaches its own
    EXPECT(SPIN_TRAP(1 + SPIN_TRAP(Deep(1, 4, true))), 5);
    TrapObject obj;
    EXPECT(obj.Use(9), 109);

    // a statement trap around a call that used SPIN_TRAP still catches later aborts
    int32_t x;
    if (!(x = setjmp(envbuf))) x = Mid();
    EXPECT(x, 43);

    // the enclosing buffer comes back unchanged
    jmp_buf before;
    std::memcpy(before, envbuf, sizeof before);
    int32_t y = SPIN_TRAP(Deep(2, 6, true)) + SPIN_TRAP(Normal());
    EXPECT(y, 48);
    EXPECT(std::memcmp(before, envbuf, sizeof before), 0);
}

// ---------------------------------------------------------------------------
// The clock-mode constants (_clkmode = xtal1 + pll16x).
static void TestClockConstants() {
    const OpCase cases[] = {
        OP(RCFAST, 0x1), OP(RCSLOW, 0x2), OP(XINPUT, 0x4), OP(XTAL1, 0x8), OP(XTAL2, 0x10),
        OP(XTAL3, 0x20), OP(PLL1X, 0x40), OP(PLL2X, 0x80), OP(PLL4X, 0x100), OP(PLL8X, 0x200),
        OP(PLL16X, 0x400), OP(XTAL1 + PLL16X, 0x408), OP(PI, 0x40490FDB),
    };
    for (const OpCase& c : cases)
        Check(c.got == Spin(c.want), c.text, c.got, Spin(c.want), __LINE__);
}

// ---------------------------------------------------------------------------
// A long is 32 bits on every host: int32_t arithmetic wraps (this program is
// built with -fwrapv, as generated code is), a LONG unit is 4 bytes.
static void TestLongWidth() {
    volatile int32_t big = 0x7FFFFFFF;
    int32_t x = big + 1;  // Spin: $7FFF_FFFF + 1 = $8000_0000
    EXPECT(x, NEGX);
    EXPECT(x < 0, 1);
    EXPECT(big * 2, -2);
    EXPECT(SAR(x, 0), NEGX);
    EXPECT(sizeof(LONG(0).Get()), 4);
    std::printf("long is %d-bit\n", static_cast<int>(sizeof(long) * 8));
}

int main() {
    TestOperators();
    TestMemoryViews();
    TestRepeatFrom();
    TestAbort();
    TestBuiltins();
    TestLookups();
    TestRandom();
    TestSpinTrap();
    TestClockConstants();
    TestLongWidth();
    return Summary();
}
