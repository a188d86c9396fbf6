// Checks the hub memory of runtime/spin_hub.h: the layout (the ROM tables
// against the chip's values, ROM stores ignored, clkfreq and the clock
// register at 0 and 4 after the boot settings), placement by spin_host::New
// and ADDR, addresses modulo the hub's size, hub arrays indexed past their
// ends, SPIN_STR, frames on the cogs' hub stacks, and every fault (in a forked
// child: one "spin: ..." line on standard error, exit status 1). A plain
// harness (check.h), built natively, with -m32, with clang++ when installed,
// and with a hub of 128 KiB (SPINXLAT_HUB_BYTES).
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "check.h"

// ---------------------------------------------------------------------------
// The ROM tables: the chip's values (recorded from the chip's ROM: every 97th
// entry, then entries 1, 2046, 2047 and 2048 of each table; entry 2048 of the
// log and antilog tables is the first word of the next table).
static void TestRomTables() {
    struct Table {
        int32_t base;
        int32_t every97[22];
        int32_t at1, at2046, at2047, at2048;
    };
    static const Table kChip[] = {
        {0xC000,
         {0, 4375, 8557, 12562, 16404, 20095, 23648, 27073, 30378, 33571, 36659, 39650, 42550, 45363, 48094,
          50749, 53332, 55846, 58295, 60681, 63010, 65282},
         46, 65490, 65513, 0},
        {0xD000,
         {0, 2187, 4447, 6783, 9197, 11691, 14268, 16932, 19684, 22528, 25467, 28505, 31643, 34886, 38238,
          41701, 45280, 48979, 52801, 56750, 60831, 65049},
         22, 65447, 65492, 0},
        {0xE000,
         {0, 4871, 9715, 14506, 19216, 23820, 28292, 32608, 36743, 40675, 44382, 47843, 51040, 53954, 56570,
          58873, 60850, 62490, 63785, 64727, 65310, 65533},
         50, 65535, 65535, 65535},
    };
    for (const Table& t : kChip) {
        for (int k = 0; k < 22; k++) EXPECT(WORD(t.base)[97 * k], t.every97[k]);
        EXPECT(WORD(t.base)[1], t.at1);
        EXPECT(WORD(t.base)[2046], t.at2046);
        EXPECT(WORD(t.base)[2047], t.at2047);
        EXPECT(WORD(t.base)[2048], t.at2048);
    }
    EXPECT(WORD(0xE000)[1024], 46340);  // sin 45 degrees
    EXPECT(WORD(0xD000)[3], 67);
    EXPECT(LONG(0xE000 + 4096), 0xFFFF);  // the last sine word, little-endian

    // The font and the boot code read 0; stores into ROM are ignored.
    EXPECT(LONG(0x8000) | LONG(0xBFFC) | LONG(0xF004) | LONG(0xFFFC), 0);
    LONG(0x8000) = -1;
    WORD(0xC002) = 7;
    BYTE(0xFFFF) = 1;
    longfill(0xE000, 5, 4);
    bytemove(0xD000, SPIN_STR("xyz"), 3);
    EXPECT(LONG(0x8000), 0);
    EXPECT(WORD(0xC002), 46);
    EXPECT(BYTE(0xFFFF), 0);
    EXPECT(WORD(0xE000)[1], 50);
    EXPECT(WORD(0xD000)[1], 22);
#if SPINXLAT_HUB_BYTES > 0x10000
    // A larger hub: RAM goes on past the ROM.
    LONG(0x10000) = 12;
    EXPECT(LONG(0x10000), 12);
    EXPECT(LONG(0) == clkfreq, 1);
#endif
}

// ---------------------------------------------------------------------------
// Addresses modulo the hub's size, as the chip's 16-bit hub takes them
// (64 KiB; SPINXLAT_HUB_BYTES when larger): views, view indexes, hub arrays
// and frames indexed past their ends, fills, moves and strings across the end.
static constexpr int32_t kWrap = SPINXLAT_HUB_BYTES;

struct WrapData {
    hub_longs<4> longs = {11, 22, 33, 44};
    hub_bytes<4> text = {'a', 'b', 0};
};

static void TestAddressWrap() {
    EXPECT(spin_rt::HubAddress(0xFFFFF000u), kWrap - 0x1000);
    EXPECT(spin_rt::HubAddress(0xFFFFFFFCu), kWrap - 4);
    EXPECT(spin_rt::HubAddress(0x1234u), 0x1234);
    // word[$FFFF_F000] is word[$F000] on the chip: the last sine word.
    EXPECT(WORD(Spin(0xFFFFF000) + 0x10000 - kWrap), 0xFFFF);
    EXPECT(&WORD(-4), kWrap - 4);  // word[-4] is the hub's last word
    EXPECT(WORD(-4), 0);           // the boot code reads 0

    WrapData& d = spin_host::New<WrapData>();
    int32_t at = ADDR(d.longs);
    EXPECT(LONG(at + kWrap), 11);
    EXPECT(LONG(at - kWrap)[1], 22);
    LONG(at + 2 * kWrap)[2] = 30;  // a store too
    EXPECT(d.longs[2], 30);
    EXPECT(&LONG(at + kWrap), at);
    EXPECT(WORD(at)[kWrap / 2], 11);        // a view index past the end
    EXPECT(d.longs[kWrap / 4 + 3], 44);     // a hub array's index past the end
    EXPECT(d.longs[-kWrap / 4 + 1], 22);
    EXPECT(BYTE(ADDR(d.text) + kWrap)[1], 'b');
    EXPECT(strsize(ADDR(d.text) - kWrap), 2);
    EXPECT(strcomp(ADDR(d.text) + kWrap, ADDR(d.text)), TRUE);

    // A fill or move across the end goes on at the start; the ROM keeps its bytes.
    int32_t freq = LONG(0);
    bytefill(kWrap - 2, 0x5A, 3);
    EXPECT(BYTE(kWrap - 1), kWrap == 0x10000 ? 0 : 0x5A);
    EXPECT(BYTE(0), 0x5A);
    EXPECT(BYTE(1), (freq >> 8) & 0xFF);
    LONG(0) = freq;
    longfill(at + kWrap, -1, 2);
    EXPECT(d.longs[0] & d.longs[1], -1);
    EXPECT(d.longs[2], 30);
    wordmove(at + 8, Spin(0xFFFFF000) + 0x10000 - kWrap, 1);  // from word[$F000]
    EXPECT(d.longs[2], 0xFFFF);
    bytemove(at + kWrap + 1, ADDR(d.text) - kWrap, 2);
    EXPECT(BYTE(at)[1], 'a');
    EXPECT(BYTE(at)[2], 'b');
}

// ---------------------------------------------------------------------------
// Placement: spin_host::New gives value-initialised objects in the hub
// (default member initialisers applied, aligned to 4 at least), at static
// initialisation too; ADDR gives their hub addresses; the bump pointer skips
// the ROM.
struct Object {
    hub_long count = 7;
    hub_byte flag;
    hub_longs<3> table = {1, 2};
    hub_word w;
};
static Object& early = spin_host::New<Object>();  // before main
static const int32_t early_at = ADDR(&early);

struct Tiny {
    hub_byte b;
};

static void TestNew() {
    EXPECT(early_at >= 0x10, 1);  // above clkfreq and the clock register
    EXPECT(early.count, 7);
    EXPECT(early.flag + early.table[2] + early.w, 0);
    EXPECT(early.table[1], 2);
    EXPECT(ADDR(&early.count), early_at);
    EXPECT(ADDR(early.table) - early_at, 8);
    EXPECT(LONG(early_at), 7);  // a view and the variable are one memory

    Tiny& t1 = spin_host::New<Tiny>();
    Tiny& t2 = spin_host::New<Tiny>();
    EXPECT(ADDR(&t1) % 4 + ADDR(&t2) % 4, 0);
    EXPECT(ADDR(&t2) - ADDR(&t1), 4);

#if SPINXLAT_HUB_BYTES > 0x10000
    // Larger than what is left below $8000: placed at $10000 on, past the ROM.
    auto& big = spin_host::New<std::array<hub_byte, 0x8000>>();
    EXPECT(ADDR(big.data()) >= 0x10000, 1);
    big[0x7FFF] = 9;
    EXPECT(BYTE(ADDR(big.data()) + 0x7FFF), 9);
#endif
}

// ---------------------------------------------------------------------------
// Hub arrays indexed past their ends reach the memory next to them, as a DAT
// label's data runs into the next label's (a long 1, 2 / b long 3: a[2] is 3).
struct Labels {
    hub_longs<2> a = {1, 2};
    hub_longs<1> b = {3};
    hub_words<2> w = {0x1111, 0x2222};
    hub_bytes<2> t = {7, 8};
};

static void TestArraysPastTheEnd() {
    Labels& d = spin_host::New<Labels>();
    EXPECT(d.a[2], 3);
    EXPECT(d.b[-1], 2);
    EXPECT(d.b[-2], 1);
    EXPECT(d.w[2], 0x0807);  // the word over t's two bytes
    EXPECT(d.t[-1], 0x22);   // the high byte of w[1]
    d.a[2] = 30;             // a store too
    EXPECT(d.b[0], 30);
    d.a[3] += 0x10000;  // w[0] and w[1] as one long
    EXPECT(d.w[1], 0x2223);
    EXPECT(&d.a[2], ADDR(d.b));
    int32_t i = -1;
    EXPECT(d.a[i + 3], 30);  // any index value
}

// ---------------------------------------------------------------------------
// SPIN_STR: a writable hub copy per place it is written, the same address on
// every evaluation there, also when cogs get there at the same time.
static int32_t Greeting() { return SPIN_STR("hello"); }

static void TestStrings() {
    int32_t first = Greeting();
    EXPECT(Greeting(), first);
    EXPECT(strsize(first), 5);
    EXPECT(BYTE(first)[5], 0);
    BYTE(first)[0] = 'j';  // writable, and the change stays
    EXPECT(strcomp(Greeting(), SPIN_STR("jello")), TRUE);
    EXPECT(SPIN_STR("hello") != first, 1);  // another place, another copy
    int32_t seen[3] = {0, 0, 0};
    for (int32_t& s : seen) s = SPIN_STR("loop");
    EXPECT(seen[0] == seen[1] && seen[1] == seen[2], 1);
    EXPECT(strsize(SPIN_STR("a\0b")), 1);  // the bytes after a "\0" are copied too
    EXPECT(BYTE(SPIN_STR("a\0b"))[2], 'b');

    std::vector<std::thread> cogs;
    std::vector<int32_t> got(6, 0);
    for (int k = 0; k < 6; k++) cogs.emplace_back([&got, k] { got[k] = SPIN_STR("shared"); });
    for (std::thread& c : cogs) c.join();
    int same = 0;
    for (int32_t a : got) same += a == got[0];
    EXPECT(same, 6);
    EXPECT(strcomp(got[0], SPIN_STR("shared")), TRUE);
}

// ---------------------------------------------------------------------------
// Frames, as generated for a method that takes the address of its result,
// parameters or locals: consecutive longs on the running cog's hub stack.
static int32_t Inner(int32_t a) {
    spin_rt::Frame<2> spin_frame = {0, a};
    [[maybe_unused]] const spin_rt::FrameLongs OK = spin_frame.From(0);
    LONG(ADDR(&OK[0])) = a * 2;  // result := a * 2 through its address
    return ADDR(OK);
}

static int32_t Framed(int32_t a, int32_t b, int32_t& where) {
    spin_rt::Frame<4> spin_frame = {0, a, b};  // result, a, b, one local
    [[maybe_unused]] const spin_rt::FrameLongs OK = spin_frame.From(0);
    [[maybe_unused]] const spin_rt::FrameLongs second = spin_frame.From(2);
    where = ADDR(&OK[0]);
    EXPECT(second[-1], a);  // a name is the frame from its own long on
    EXPECT(second[0], b);
    EXPECT(ADDR(second), where + 8);
    LONG(where)[3] = LONG(where)[1] + LONG(where)[2];  // long[@result][3] is the local
    int32_t inner = Inner(OK[3]);
    EXPECT(inner, where + 16);  // the callee's frame comes next
    EXPECT(LONG(inner), 2 * (a + b));
    EXPECT(spin_frame[4], 2 * (a + b));  // past the end: the next frame
    return OK[3];
}

static int32_t Aborting(int32_t depth) {
    spin_rt::Frame<3> spin_frame = {0, depth};
    if (depth == 0) spin_abort(spin_frame[1] + 5);
    return depth < 0 ? 0 : Aborting(depth - 1);
}

struct CogFrames {
    hub_longs<8> stack;
    hub_long seen = -1, sum = 0;
    void Run() {
        int32_t where = 0;
        sum = Framed(1, 2, where);
        seen = where;
    }
};

static void TestFrames() {
    int32_t where = 0, again = 0;
    EXPECT(Framed(3, 4, where), 7);
    EXPECT(where % 4, 0);
    EXPECT(where > ADDR(&early), 1);  // cog 0's stack lies after the program's data
    Framed(5, 6, again);
    EXPECT(again, where);  // the longs were given back
    {
        spin_rt::Frame<1> spin_frame = {};
        EXPECT(spin_frame[0], 0);  // zero-filled
        EXPECT(ADDR(&spin_frame[0]), where);
    }

    // An abort caught by a trap gives back the frames it unwound.
    EXPECT(SPIN_TRAP(Aborting(5)), 5);
    Framed(1, 1, again);
    EXPECT(again, where);

    // A cog's frames lie in the stack it was given (8 longs: 4 + 2 + 2 spare).
    CogFrames& c = spin_host::New<CogFrames>();
    EXPECT(cognew([&c] { c.Run(); }, ADDR(c.stack), 32), 1);
    spin_host::WaitCogs();
    EXPECT(c.seen, ADDR(c.stack));
    EXPECT(c.sum, 3);

    // A thread that cognew did not start takes a stack of its own, from the
    // end of the RAM: cog 0's stack has the free RAM after the program's data.
    int32_t other = 0;
    std::thread([&other] { Framed(1, 2, other); }).join();
    EXPECT(other > where, 1);
    // A thread whose first frame is made under a trap that an abort reaches
    // has its stack empty again after it, not a stack top of 0.
    int32_t after_abort = 0, first = -1;
    std::thread([&] {
        EXPECT(SPIN_TRAP(Aborting(2)), 5);
        spin_rt::Frame<1> f;
        after_abort = ADDR(&f[0]);
        first = ADDR(&spin_rt::FrameLong(spin_rt::cog_stack.base));
    }).join();
    EXPECT(after_abort, first);
    int32_t placed = ADDR(&spin_host::New<Tiny>());
    EXPECT(placed > where && placed < other, 1);

    // Past its ends a frame reaches the hub beside it, modulo the hub's size;
    // in the ROM it reads the ROM and drops stores.
    spin_rt::Frame<2> f = {7, 8};
    int32_t base = ADDR(&f[0]);
    EXPECT(f[kWrap / 4 + 1], 8);
    f[-kWrap / 4] = 9;
    EXPECT(f[0], 9);
    int32_t to_sine_end = (0xF000 - base) / 4;  // long[$F000]: the last sine word and a word of boot code
    EXPECT(f[to_sine_end], 0xFFFF);
    f[to_sine_end] = 5;
    EXPECT(f[to_sine_end], 0xFFFF);
    EXPECT(LONG(0xF000), 0xFFFF);
}

// ---------------------------------------------------------------------------
// The clock settings of the top object, as the chip boots with them: clkfreq
// in long[0] and the clock register in byte[4] (the chip's values).
static void TestClockValues() {
    struct ClockCase {
        int32_t mode, xinfreq, clkfreq;
        int32_t want_freq, want_reg;
    };
    const ClockCase cases[] = {
        {0, 0, 0, 12000000, 0},  // no _clkmode: RCFAST
        {RCFAST, 0, 0, 12000000, 0},
        {XTAL1 + PLL16X, 5000000, 0, 80000000, 0x6F},
        {XTAL1 + PLL16X, 0, 80000000, 80000000, 0x6F},
        {XTAL1 + PLL8X, 10000000, 0, 80000000, 110},
        {XTAL1 + PLL4X, 0, 40000000, 40000000, 109},
        {XTAL1 + PLL1X, 7000000, 0, 7000000, 107},
        {XINPUT + PLL4X, 6000000, 0, 24000000, 101},
        {XINPUT, 12345678, 0, 12345678, 34},
        {XTAL2, 20000000, 0, 20000000, 50},
        {XTAL3 + PLL2X, 8000000, 0, 16000000, 124},
    };
    for (const ClockCase& c : cases) {
        spin_rt::ClockSetting boot = spin_rt::BootClock(c.mode, c.xinfreq, c.clkfreq);
        EXPECT(boot.freq, c.want_freq);
        EXPECT(boot.reg, c.want_reg);
    }
    int32_t seen[4] = {0, 0, 0, 0};
    EXPECT(spin_host::RunProgram(XINPUT + PLL4X, 6000000, 0,
                                 [&] {
                                     seen[0] = LONG(0);
                                     seen[1] = BYTE(4);
                                     seen[2] = clkfreq;
                                     seen[3] = clkmode;
                                 }),
           0);
    EXPECT(seen[0], 24000000);
    EXPECT(seen[1], 101);
    EXPECT(seen[2], 24000000);
    EXPECT(seen[3], 101);
    EXPECT(LONG(0) == clkfreq, 1);
    clkset(0x6B, 7000000);  // xtal1 + pll1x at 7 MHz
    EXPECT(LONG(0), 7000000);
    EXPECT(BYTE(4), 0x6B);
    LONG(0) = 5000;  // clkfreq is what long[0] holds
    EXPECT(clkfreq, 5000);
    clkset(0x6F, 80000000);
}

// ---------------------------------------------------------------------------
// Faults, each in a child process: exit status 1 and one line on standard
// error, "spin: " then what happened.
struct FaultCase {
    const char* name;
    void (*action)();
    const char* message;  // a part of the line
};

static void RunInCog(void (*work)()) {
    CogFrames& c = spin_host::New<CogFrames>();
    cognew(work, ADDR(c.stack), 8);
    spin_host::WaitCogs();
}

static const FaultCase kFaults[] = {
    {"address of a local", [] { int32_t local = 0; (void)ADDR(&local); },
     "the address of memory outside the hub was taken"},
    {"view through a pointer off the hub", [] { static int32_t x; (void)static_cast<int32_t>(LONG(&x)); },
     "outside the hub was taken"},
#if SPINXLAT_HUB_BYTES == 0x10000
    // 24 bytes of `early`, then 32 KiB: the message says what the whole needs.
    {"data larger than the RAM", [] { spin_host::New<std::array<byte, 0x8000>>(); },
     "the hub's RAM is full: the program needs 32792 bytes of it, the hub has 32752"},
    {"data after cog 0's stack took the rest",
     [] {
         spin_rt::Frame<0x1F00> f;  // 31 KiB of the 32 KiB, after `early`
         spin_host::New<std::array<byte, 0x400>>();
     },
     "the hub's RAM is full: the program needs 32792 bytes of it"},
    {"frame too big for cog 0", [] { spin_rt::Frame<0x2000> f; },
     "a frame of 8192 longs does not fit the stack of cog 0 ("},
#endif
    {"hub full", [] { spin_host::New<std::array<byte, SPINXLAT_HUB_BYTES>>(); }, "the hub's RAM is full"},
    {"frame too big for a cog's stack",
     [] { RunInCog([] { int32_t where; Framed(1, 2, where); }); },
     "a frame of 4 longs does not fit the stack of cog 1 (8 bytes left)"},
};

static void TestFaults() {
    for (const FaultCase& f : kFaults) {
        int err[2];
        if (pipe(err) != 0) return;
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(err[1], 2);
            close(err[0]);
            f.action();
            _exit(0);  // no fault: status 0
        }
        close(err[1]);
        std::string text;
        char chunk[256];
        for (ssize_t n; (n = read(err[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
        close(err[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        bool one_line = text.rfind("spin: ", 0) == 0 && text.find('\n') == text.size() - 1;
        bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 1 && one_line && text.find(f.message) != std::string::npos;
        Check(ok, f.name, WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1, __LINE__);
        if (!ok) std::printf("  stderr: %s\n  want a line with: %s\n", text.c_str(), f.message);
    }
}

int main() {
    TestFaults();  // first: fork before any thread runs
    TestRomTables();
    TestNew();
    TestAddressWrap();
    TestArraysPastTheEnd();
    TestStrings();
    TestFrames();
    TestClockValues();
    return Summary();
}
