// Checks the hub types of runtime/spin.h (hub_long, hub_word, hub_byte: the
// types of VAR members and DAT variables) and their meeting with the memory
// views: each operator gives what it gives on the plain type, the layout is the
// plain type's, the runtime functions take them where generated code passes a
// variable, and cogs (here plain threads) see each other's stores. A plain
// harness (check.h), built natively, with -m32, and with SPINXLAT_HUB_SEQ_CST.
#include <cstring>
#include <thread>
#include <type_traits>
#include <vector>

#include "check.h"

// ---------------------------------------------------------------------------
// Layout: the plain type's size and alignment, alone and in arrays; trivial
// default construction (a VAR member is zero in a value-initialised object).
template <class H, class T>
constexpr bool SameLayout() {
    return sizeof(H) == sizeof(T) && alignof(H) == alignof(T) && sizeof(H[7]) == sizeof(T[7]) &&
           std::is_trivially_default_constructible_v<H> && std::is_standard_layout_v<H>;
}
static_assert(SameLayout<hub_long, int32_t>() && SameLayout<hub_word, word>() && SameLayout<hub_byte, byte>(),
              "a hub type is laid out as its plain type");

// ---------------------------------------------------------------------------
// Every operator on a hub variable against the same operator on the plain type.
template <class H, class T>
static void CompareOperators(T start, int32_t v) {
#define COMPARE(op)                                              \
    do {                                                         \
        T plain = start;                                         \
        H hub = start;                                           \
        int32_t plain_value = (plain op v);                         \
        int32_t hub_value = (hub op v);                             \
        EXPECT(hub_value, plain_value);                          \
        EXPECT(static_cast<T>(hub), plain);                      \
    } while (0)
    COMPARE(=);
    COMPARE(+=);
    COMPARE(-=);
    COMPARE(*=);
    COMPARE(&=);
    COMPARE(|=);
    COMPARE(^=);
    if (v != 0) {
        COMPARE(/=);
        COMPARE(%=);
    }
    if (v >= 0 && v < 8) COMPARE(>>=);
    if (v >= 0 && v < 8 && start >= 0) COMPARE(<<=);
#undef COMPARE
#define COMPARE_STEP(expr_plain, expr_hub)                       \
    do {                                                         \
        T plain = start;                                         \
        H hub = start;                                           \
        int32_t plain_value = (expr_plain);                         \
        int32_t hub_value = (expr_hub);                             \
        EXPECT(hub_value, plain_value);                          \
        EXPECT(static_cast<T>(hub), plain);                      \
    } while (0)
    COMPARE_STEP(plain++, hub++);
    COMPARE_STEP(plain--, hub--);
    COMPARE_STEP(++plain, ++hub);
    COMPARE_STEP(--plain, --hub);
#undef COMPARE_STEP
}

struct OperandCase {
    int32_t start, v;
};

static void TestOperators() {
    // Values that wrap, truncate, go negative and divide with remainders.
    const OperandCase cases[] = {{0, 1},    {250, 10},    {255, 300}, {200, -3},   {7, 3},
                                 {1, 7},    {0x7FFF, -1}, {65535, 2}, {-1, 5},     {12345, 0}};
    for (const OperandCase& c : cases) {
        CompareOperators<hub_byte, byte>(static_cast<byte>(c.start), c.v);
        CompareOperators<hub_word, word>(static_cast<word>(c.start), c.v);
        CompareOperators<hub_long, int32_t>(c.start, c.v);
    }
    // + - * << wrap at 32 bits, never undefined; a shift count uses its low 5 bits.
    hub_long x = POSX;
    x += 1;
    EXPECT(x, NEGX);
    x = NEGX;
    EXPECT(x--, NEGX);
    EXPECT(x, POSX);
    x *= 2;
    EXPECT(x, -2);
    x <<= 33;
    EXPECT(x, -4);

    // /= and %= divide as Spin's / and // do, by 0 and -1 too (the chip's values):
    // hub variables of every size, views and registers.
    struct DivideCase {
        int32_t start, by, quotient, remainder;
    };
    const DivideCase divides[] = {{7, 0, 0, 0}, {-7, 0, 0, 0}, {NEGX, -1, NEGX, 0}, {9, -1, -9, 0}, {-7, 2, -3, -1}};
    hub_longs<1>& cell = spin_host::New<hub_longs<1>>();
    for (const DivideCase& d : divides) {
        hub_long q = d.start, r = d.start;
        EXPECT(q /= d.by, d.quotient);
        EXPECT(r %= d.by, d.remainder);
        LONG(ADDR(cell)) = d.start;
        EXPECT(LONG(ADDR(cell)) /= d.by, d.quotient);
        cell[0] = d.start;
        EXPECT(cell[0] %= d.by, d.remainder);
        frqa = d.start;
        EXPECT(frqa /= d.by, d.quotient);
        frqa = d.start;
        EXPECT(frqa %= d.by, d.remainder);
    }
    hub_byte small = 200;
    hub_word half = 500;
    EXPECT(small /= -1, 56);  // -200 stored in a byte (the chip's value)
    EXPECT(half %= 0, 0);
    frqa = 0;

    // Reads: unsigned bytes and words, as the plain types.
    hub_byte b = 200;
    hub_word w = 0xFFFF;
    EXPECT(b + 100, 300);
    EXPECT(~b, ~200);
    EXPECT(w * 2, 0x1FFFE);
    EXPECT(-w, -65535);
    b = 300;  // stores truncate
    EXPECT(b, 44);
    EXPECT(b = 511, 255);  // the assignment's value is what was stored

    // One hub variable from another: the value is copied, whatever the sizes.
    hub_long l = -2;
    hub_long copy(l);
    EXPECT(copy, -2);
    copy = 5;
    l = copy;
    EXPECT(l, 5);
    w = l = 0x12345;
    EXPECT(w, 0x2345);
    b = w;
    EXPECT(b, 0x45);
    l = b;
    EXPECT(l, 0x45);

    // Positions that take a value: conditions, switch, logic, comparisons.
    int32_t r = 0;
    if (b) r = 1;
    EXPECT(r, 1);
    EXPECT(!b, 0);
    EXPECT(b == l && l != w, 1);
    switch (b) {
    case 0x45: r = 2; break;
    default: r = 3; break;
    }
    EXPECT(r, 2);
    EXPECT(r ? static_cast<int32_t>(l) : 0, 0x45);  // a conditional needs the value type
}

// ---------------------------------------------------------------------------
// Initialisation as generated code writes it: a DAT image placed in the hub at
// static initialisation, with aggregate arrays and scalars; VAR members zero
// in a value-initialised object; hub variables outside the hub as plain
// values (constant, constinit).
struct Dat {
    hub_longs<4> table = {1, -1, POSX, int32_t(0x80000000)};
    hub_words<3> words = {1, 0xFFFF, word(70000)};
    hub_bytes<6> text = {'h', 'e', 'l', 'l', 'o'};
    hub_long scalar = 100;
    hub_longs<1> label = {};  // an assembly label
    hub_long ptr = 0;
};
static Dat& dat = spin_host::New<Dat>();
// A DAT value naming a label further down, as the DAT links set it.
static const int dat_links = (dat.ptr = ADDR(&dat.table[2]), 0);
constexpr hub_long kConstant{5};  // a hub variable is a literal type
#if __cplusplus >= 202002L
constinit hub_word dat_constinit = 7;
#endif

struct Members {
    hub_long count;
    hub_longs<3> grid;
    hub_word w;
    hub_bytes<5> buf;
};

static void TestInitialisation() {
    (void)dat_links;
    (void)kConstant;
    EXPECT(dat.table[1], -1);
    EXPECT(dat.table[3], NEGX);
    EXPECT(dat.words[1] + dat.words[2], 0xFFFF + 4464);
    EXPECT(strsize(ADDR(dat.text)), 5);
    EXPECT(dat.scalar, 100);
    EXPECT(dat.label[0], 0);
    EXPECT(LONG(dat.ptr), POSX);  // an address held in a hub variable
    EXPECT(LONG(dat.ptr)[-1], -1);
    EXPECT(dat.label[-1], 100);  // past the start of a label: the data before it
    EXPECT(dat.label[1], dat.ptr);  // past its end: the next label
#if __cplusplus >= 202002L
    EXPECT(dat_constinit, 7);
#endif
    Members m{};
    EXPECT(m.count + m.grid[0] + m.grid[2] + m.w + m.buf[0] + m.buf[4], 0);
    Members& in_hub = spin_host::New<Members>();  // value-initialised in the hub too
    EXPECT(in_hub.grid[1] + in_hub.buf[4], 0);
    // Address arithmetic over arrays as over plain arrays, in hub addresses.
    EXPECT(ADDR(&in_hub.grid.element[2]) - ADDR(in_hub.grid), 8);
    EXPECT(ADDR(&in_hub.buf.element[3]) - ADDR(in_hub.buf), 3);
    EXPECT(&in_hub.grid[2] - ADDR(in_hub.grid), 8);
}

// ---------------------------------------------------------------------------
// Views and variables over one memory: each sees the other's stores, at any
// size and alignment.
struct Cells {
    hub_long l, ptr;
    hub_bytes<12> buf;
    hub_word w;
};

static void TestViews() {
    Cells& c = spin_host::New<Cells>();
    c.l = 0x11223344;
    const int32_t l = ADDR(&c.l);
    EXPECT(BYTE(l)[1], 0x33);
    EXPECT(WORD(l)[1], 0x1122);
    WORD(l) = 5;
    EXPECT(c.l, 0x11220005);
    BYTE(l)[3] += 1;
    EXPECT(c.l, 0x12220005);
    LONG(l)++;
    EXPECT(c.l, 0x12220006);
    EXPECT(LONG(&c.l), 0x12220006);

    const int32_t buf = ADDR(c.buf);
    LONG(buf + 4) = 0x04030201;
    EXPECT(c.buf[0] + c.buf[4] * 10 + c.buf[7] * 100 + c.buf[8], 10 + 400);
    EXPECT(LONG(buf + 6), 0x04030201);  // the aligned long below
    LONG(buf + 4) += 0x100;
    EXPECT(c.buf[5], 3);
    WORD(buf + 6)--;
    EXPECT(WORD(buf + 6), 0x0402);

    c.w = 0xABCD;
    BYTE(ADDR(&c.w))[0] = 0x12;
    EXPECT(c.w, 0xAB12);
    c.ptr = ADDR(&c.w);  // long[ptr], byte[ptr][1]: an address in a hub variable
    EXPECT(WORD(c.ptr), 0xAB12);
    EXPECT(BYTE(c.ptr)[1], 0xAB);
    EXPECT(BYTE(LONG(ADDR(&c.ptr)))[1], 0xAB);
}

// ---------------------------------------------------------------------------
// The built-ins over hub arrays, element by element.
struct Arrays {
    hub_longs<5> l = {1, 2, 3, 4, 5};
    hub_bytes<8> text = {'a', 'b', 'c', 'd', 'e', 'f'};
    hub_words<4> w = {1, 2, 3, 4};
    hub_long x = 0, y = 0x55AA33CC;
};

static void TestBuiltins() {
    Arrays& a = spin_host::New<Arrays>();
    const int32_t l = ADDR(a.l), text = ADDR(a.text), w = ADDR(a.w);
    longmove(l + 4, l, 3);  // forward overlap
    EXPECT(a.l[1] * 100 + a.l[2] * 10 + a.l[3], 123);
    longmove(l, l + 8, 3);  // backward overlap
    EXPECT(a.l[0] * 100 + a.l[1] * 10 + a.l[2], 235);
    longfill(l, -1, 2);
    EXPECT(a.l[0] + a.l[1] + a.l[2], -2 + 5);

    bytemove(text + 1, text, 4);
    EXPECT(strcomp(text, SPIN_STR("aabcdf")), TRUE);
    bytemove(text, text + 2, 3);
    EXPECT(strcomp(text, SPIN_STR("bcdcdf")), TRUE);
    EXPECT(strsize(text), 6);
    bytefill(text + 3, 0, 5);
    EXPECT(strcomp(text, SPIN_STR("bcd")), TRUE);

    wordfill(w + 2, 0x12345, 2);
    EXPECT(a.w[1] == 0x2345 && a.w[2] == 0x2345 && a.w[3] == 4, 1);
    wordmove(w + 2, w, 3);
    EXPECT(a.w[1] == 1 && a.w[2] == 0x2345 && a.w[3] == 0x2345, 1);

    // A hub long moved byte-wise, as bytemove(@x, @y, 4) with a Spin long.
    bytemove(ADDR(&a.x), ADDR(&a.y), 4);
    EXPECT(a.x, 0x55AA33CC);
    longfill(ADDR(&a.x), 7, 1);
    EXPECT(a.x, 7);
}

// ---------------------------------------------------------------------------
// The runtime functions that generated code hands a variable to.
static void TestRuntimeCalls() {
    hub_long l = -8;
    hub_word w = 0x8000;
    hub_byte b = 0x80;
    EXPECT(SHR(l, 1), 0x7FFFFFFC);
    EXPECT(SAR(l, b), -8);  // a count of 128: its low 5 bits are 0
    EXPECT(SEXB(b), -128);
    EXPECT(SEXW(w), -32768);
    EXPECT(LIM_MIN(l, b), 128);
    EXPECT(DEC(b) | ENC(w), 1 | 16);

    // The random operators take the variable by reference and store back, as
    // on the plain types.
    int32_t plain_seed = 12345;
    hub_long seed = 12345;
    EXPECT(RAND_FWD(seed), RAND_FWD(plain_seed));
    EXPECT(seed, plain_seed);
    EXPECT(RAND_REV(seed), 12345);
    byte plain_bseed = 77;
    hub_byte bseed = 77;
    EXPECT(RAND_REV(bseed), RAND_REV(plain_bseed));
    EXPECT(bseed, plain_bseed);

    // repeat v from a to b on a hub variable.
    hub_long i = 0, passes = 0;
    i = 1;
    do passes++;
    while (repeat_from(i, 1, w / 0x1000, b / 0x40));  // 1 to 8 step 2
    EXPECT(passes, 4);
    EXPECT(i, 9);
    hub_byte bi = 250;
    do passes++;
    while (repeat_from(bi, 250, 255, 1));
    EXPECT(bi, 0);  // 256 stored in a byte

    // Lookups with hub items and a hub index.
    hub_long two = 2;
    EXPECT(lookup(two, l, w, b), 0x8000);
    EXPECT(lookupz(two, l, spin_range(b, w)), 0x81);
    EXPECT(lookdown(b, 1, spin_range(w, b)), 2 + 0x8000 - 0x80);
    EXPECT(lookdownz(l, w, l), 1);

    // Registers: fields selected by hub values, assigned from and to them.
    outa = 0;
    hub_byte pin = 3;
    outa[pin] = 1;
    EXPECT(outa, 8);
    hub_long hi = 7, lo = 4;
    outa[spin_range(hi, lo)] = b >> 4;
    EXPECT(outa, 0x88);
    hub_long saved = 0;
    saved = outa;
    outa = saved + 1;
    EXPECT(outa, 0x89);
    saved = outa[spin_range(hi, lo)];
    EXPECT(saved, 8);
    outa = 0;

    // The abort trap with a hub value.
    EXPECT(SPIN_TRAP(l + 1), -7);
}

// ---------------------------------------------------------------------------
// Cogs as plain threads: each counts in its own element of shared memory (a
// long of an array, one byte of a long) through a variable or a view, while
// the others do the same next to it; and a cog that sees a flag sees what was
// stored before it, in a wait loop whose body is empty.
struct Shared {
    hub_longs<3> counts;
    hub_long bytes, handoff_data, handoff_flag;
};

static void TestThreads() {
    Shared& sh = spin_host::New<Shared>();
    hub_longs<3>& shared_counts = sh.counts;
    hub_long &shared_bytes = sh.bytes, &handoff_data = sh.handoff_data, &handoff_flag = sh.handoff_flag;
    const int32_t rounds = 20000;
    std::vector<std::thread> cogs;
    cogs.emplace_back([&] { for (int32_t k = 0; k < rounds; k++) shared_counts[0]++; });
    cogs.emplace_back([&] { for (int32_t k = 0; k < rounds; k++) shared_counts[1] += 2; });
    cogs.emplace_back([&] { for (int32_t k = 0; k < rounds; k++) ++LONG(ADDR(shared_counts) + 8); });
    for (int b = 0; b < 4; b++)
        cogs.emplace_back([&, b] { for (int32_t k = 0; k < rounds; k++) BYTE(ADDR(&shared_bytes))[b]++; });
    for (std::thread& t : cogs) t.join();
    EXPECT(shared_counts[0] + shared_counts[1] + shared_counts[2], 4 * rounds);
    EXPECT(shared_bytes, (rounds & 0xFF) * 0x01010101);

    const int32_t handoffs = 2000;
    int32_t seen_wrong = 0;
    std::thread consumer([&] {
        for (int32_t k = 1; k <= handoffs; k++) {
            while (!handoff_flag) {
            }
            if (handoff_data != k) seen_wrong++;
            handoff_flag = 0;
        }
    });
    for (int32_t k = 1; k <= handoffs; k++) {
        handoff_data = k;
        handoff_flag = -1;
        while (handoff_flag) {
        }
    }
    consumer.join();
    EXPECT(seen_wrong, 0);
}

int main() {
    TestOperators();
    TestInitialisation();
    TestViews();
    TestBuiltins();
    TestRuntimeCalls();
    TestThreads();
    return Summary();
}
