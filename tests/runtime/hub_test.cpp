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
static_assert(SameLayout<hub_long, long>() && SameLayout<hub_word, word>() && SameLayout<hub_byte, byte>(),
              "a hub type is laid out as its plain type");

// ---------------------------------------------------------------------------
// Every operator on a hub variable against the same operator on the plain type.
template <class H, class T>
static void CompareOperators(T start, long v) {
#define COMPARE(op)                                              \
    do {                                                         \
        T plain = start;                                         \
        H hub = start;                                           \
        long plain_value = (plain op v);                         \
        long hub_value = (hub op v);                             \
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
        long plain_value = (expr_plain);                         \
        long hub_value = (expr_hub);                             \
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
    long start, v;
};

static void TestOperators() {
    // Values that wrap, truncate, go negative and divide with remainders.
    const OperandCase cases[] = {{0, 1},    {250, 10},    {255, 300}, {200, -3},   {7, 3},
                                 {1, 7},    {0x7FFF, -1}, {65535, 2}, {-1, 5},     {12345, 0}};
    for (const OperandCase& c : cases) {
        CompareOperators<hub_byte, byte>(static_cast<byte>(c.start), c.v);
        CompareOperators<hub_word, word>(static_cast<word>(c.start), c.v);
        CompareOperators<hub_long, long>(c.start, c.v);
    }
    // + - * << wrap at the width of long, never undefined.
    hub_long x = LONG_MAX;
    x += 1;
    EXPECT(x, LONG_MIN);
    x = LONG_MIN;
    EXPECT(x--, LONG_MIN);
    EXPECT(x, LONG_MAX);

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
    long r = 0;
    if (b) r = 1;
    EXPECT(r, 1);
    EXPECT(!b, 0);
    EXPECT(b == l && l != w, 1);
    switch (b) {
    case 0x45: r = 2; break;
    default: r = 3; break;
    }
    EXPECT(r, 2);
    EXPECT(r ? static_cast<long>(l) : 0L, 0x45);  // a conditional needs the value type
}

// ---------------------------------------------------------------------------
// Initialisation as generated code writes it: DAT aggregates and scalars,
// constant at compile time; VAR members zero in a value-initialised object.
static hub_long dat_table[4] = {1, -1, POSX, (long)0x80000000};
static hub_word dat_words[3] = {1, 0xFFFF, (word)70000};
static hub_byte dat_text[6] = {'h', 'e', 'l', 'l', 'o'};
static hub_long dat_scalar = 100;
static hub_long dat_label[1] = {0};  // an assembly label
static hub_long dat_ptr = 0;
// A DAT value naming a label further down, as the DAT links set it.
static const int dat_links = (dat_ptr = (long)&dat_table[2], 0);
constexpr hub_long kConstant{5};  // a hub variable is a literal type
#if __cplusplus >= 202002L
constinit hub_word dat_constinit = 7;
#endif

struct Members {
    hub_long count, grid[3];
    hub_word w;
    hub_byte buf[5];
};

static void TestInitialisation() {
    (void)dat_links;
    (void)kConstant;
    EXPECT(dat_table[1], -1);
    EXPECT(dat_table[3], (long)0x80000000);
    EXPECT(dat_words[1] + dat_words[2], 0xFFFF + 4464);
    EXPECT(strsize(dat_text), 5);
    EXPECT(dat_scalar, 100);
    EXPECT(dat_label[0], 0);
    EXPECT(LONG(dat_ptr), POSX);  // an address held in a hub variable
    EXPECT(LONG(dat_ptr)[-1], -1);
#if __cplusplus >= 202002L
    EXPECT(dat_constinit, 7);
#endif
    Members m{};
    EXPECT(m.count + m.grid[0] + m.grid[2] + m.w + m.buf[0] + m.buf[4], 0);
    static Members in_static;  // static storage is zero too
    EXPECT(in_static.grid[1], 0);
    // Address arithmetic over arrays as over plain arrays.
    EXPECT((long)&m.grid[2] - (long)&m.grid[0], 2 * static_cast<long>(sizeof(long)));
    EXPECT((long)&m.buf[3] - (long)m.buf, 3);
}

// ---------------------------------------------------------------------------
// Views and variables over one memory: each sees the other's stores, at any
// size and alignment.
static void TestViews() {
    hub_long l = 0x11223344;
    EXPECT(BYTE(&l)[1], 0x33);
    EXPECT(WORD(&l)[1], 0x1122);
    WORD(&l) = 5;
    EXPECT(l, 0x11220005);
    BYTE(&l)[3] += 1;
    EXPECT(l, 0x12220005);
    LONG(&l)++;
    EXPECT(l, 0x12220006);
    EXPECT(LONG((long)&l), 0x12220006);

    alignas(sizeof(long)) hub_byte buf[12] = {};
    LONG(&buf[1]) = 0x04030201;  // unaligned: byte by byte
    EXPECT(buf[0] + buf[1] * 10 + buf[4] * 100 + buf[5], 10 + 400);
    EXPECT(LONG(&buf[1]), 0x04030201);
    LONG(&buf[1]) += 0x100;
    EXPECT(buf[2], 3);
    WORD(&buf[3])--;
    EXPECT(WORD(&buf[3]), 0x0402);

    hub_word w = 0xABCD;
    BYTE(&w)[0] = 0x12;
    EXPECT(w, 0xAB12);
    hub_long ptr = (long)&w;  // long[ptr], byte[ptr][1]: an address in a hub variable
    EXPECT(WORD(ptr), 0xAB12);
    EXPECT(BYTE(ptr)[1], 0xAB);
    EXPECT(BYTE(LONG(&ptr))[1], 0xAB);
}

// ---------------------------------------------------------------------------
// The built-ins over hub arrays, element by element.
static void TestBuiltins() {
    hub_long l[5] = {1, 2, 3, 4, 5};
    longmove(&l[1], l, 3);  // forward overlap
    EXPECT(l[1] * 100 + l[2] * 10 + l[3], 123);
    longmove((long)l, (long)&l[2], 3);  // backward overlap
    EXPECT(l[0] * 100 + l[1] * 10 + l[2], 235);
    longfill(l, -1, 2);
    EXPECT(l[0] + l[1] + l[2], -2 + 5);

    hub_byte text[8] = {'a', 'b', 'c', 'd', 'e', 'f'};
    bytemove(&text[1], text, 4);
    EXPECT(strcomp(text, (long)"aabcdf"), TRUE);
    bytemove(text, &text[2], 3);
    EXPECT(strcomp((long)text, (long)"bcdcdf"), TRUE);
    EXPECT(strsize(text), 6);
    bytefill(&text[3], 0, 5);
    EXPECT(strcomp(text, (long)"bcd"), TRUE);

    hub_word w[4] = {1, 2, 3, 4};
    wordfill(&w[1], 0x12345, 2);
    EXPECT(w[1] == 0x2345 && w[2] == 0x2345 && w[3] == 4, 1);
    wordmove(&w[1], w, 3);
    EXPECT(w[1] == 1 && w[2] == 0x2345 && w[3] == 0x2345, 1);

    // A hub long moved byte-wise, as bytemove(@x, @y, 4) with a Spin long.
    hub_long x = 0, y = 0x55AA33CC;
    bytemove(&x, &y, static_cast<long>(sizeof y));
    EXPECT(x, 0x55AA33CC);
    longfill(&x, 7, 1);
    EXPECT(x, 7);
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
    long plain_seed = 12345;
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
static hub_long shared_counts[3] = {0, 0, 0};
static hub_long shared_bytes = 0;
static hub_long handoff_data = 0, handoff_flag = 0;

static void TestThreads() {
    const long rounds = 20000;
    std::vector<std::thread> cogs;
    cogs.emplace_back([=] { for (long k = 0; k < rounds; k++) shared_counts[0]++; });
    cogs.emplace_back([=] { for (long k = 0; k < rounds; k++) shared_counts[1] += 2; });
    cogs.emplace_back([=] { for (long k = 0; k < rounds; k++) ++LONG(&shared_counts[2]); });
    for (int b = 0; b < 4; b++)
        cogs.emplace_back([=] { for (long k = 0; k < rounds; k++) BYTE(&shared_bytes)[b]++; });
    for (std::thread& t : cogs) t.join();
    EXPECT(shared_counts[0] + shared_counts[1] + shared_counts[2], 4 * rounds);
    EXPECT(shared_bytes, (rounds & 0xFF) * 0x01010101L);

    const long handoffs = 2000;
    long seen_wrong = 0;
    std::thread consumer([&] {
        for (long k = 1; k <= handoffs; k++) {
            while (!handoff_flag) {
            }
            if (handoff_data != k) seen_wrong++;
            handoff_flag = 0;
        }
    });
    for (long k = 1; k <= handoffs; k++) {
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
