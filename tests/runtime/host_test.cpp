// Checks the host layer of the runtime (spin_host.h): the clock, the register
// objects with their bit and field forms, the pin waits, cogs as host threads,
// and the locks, in the forms generated code writes. Built as C++17 and C++20
// (SPIN_COG has a form for each) and with -m32. Waits are checked by the order
// of events (cnt has passed the target), never by how long they took.
#include <array>
#include <memory>
#include <set>
#include <thread>
#include <type_traits>

#include "check.h"

// Read-only registers and system values take no assignment.
static_assert(!std::is_assignable_v<decltype(ina)&, long>, "ina is read-only");
static_assert(!std::is_assignable_v<decltype(cnt)&, long>, "cnt is read-only");
static_assert(!std::is_assignable_v<decltype(par)&, long>, "par is read-only");
static_assert(!std::is_assignable_v<decltype(ina[0]), long>, "ina bits are read-only");
static_assert(!std::is_assignable_v<decltype(clkfreq)&, long>, "clkfreq is read-only");
static_assert(std::is_assignable_v<decltype(outa[0]), long>, "outa bits take values");
static_assert(std::is_assignable_v<decltype(dira[spin_range(7, 0)]), long>, "dira fields take values");

static long Signed32(long x) { return spin_rt::Sx32(spin_rt::U32(x)); }

// Until cond holds; a failure shows as a test that does not end.
template <class Cond>
static void Await(Cond cond) {
    while (!cond()) std::this_thread::yield();
}

// ---------------------------------------------------------------------------
// The clock: cnt, clkfreq, clkmode, clkset, waitcnt.

struct WaitCase {
    unsigned long target, now, freq, want;
};

static void TestClock() {
    EXPECT(clkfreq, 80000000);
    EXPECT(clkmode, 0x6F);  // xtal1 + pll16x

    // waitcnt waits until cnt has reached the target
    long t0 = cnt;
    long target = t0 + clkfreq / 100;
    waitcnt(target);
    long t1 = cnt;
    EXPECT(Signed32(t1 - target) >= 0, 1);
    waitcnt(cnt + 1000);  // the form Spin code uses
    EXPECT(Signed32(cnt - t1) >= 1000, 1);
    waitcnt(cnt - 10);  // a target just passed counts as reached

    // the compare: ticks still to wait from now, modulo 2^32
    const unsigned long F = 80000000;
    const WaitCase cases[] = {
        {1000, 1000, F, 0},                       // reached
        {2000, 1000, F, 1000},                    // ahead
        {0x100, 0xFFFFFF00, F, 0x200},            // ahead across the wrap
        {990, 1000, F, 0},                        // just passed
        {1000 - F / 4, 1000, F, 0},               // a quarter second late: reached
        {1000 - F / 4 - 1, 1000, F, 0xFFFFFFFF - F / 4},  // further back: cnt comes round
        {0xFFFFFFF0, 0x10, F, 0},                 // passed across the wrap
        {0x10 + 0x80000000, 0x10, F, 0x80000000}, // half a cycle ahead
        {5, 6, 0, 0xFFFFFFFF},                    // no clock: no late window
    };
    for (const WaitCase& c : cases) {
        long got = static_cast<long>(spin_rt::WaitTicks(static_cast<std::uint32_t>(c.target),
                                                         static_cast<std::uint32_t>(c.now),
                                                         static_cast<std::uint32_t>(c.freq)));
        Check(got == static_cast<long>(c.want), "WaitTicks", got, static_cast<long>(c.want), __LINE__);
    }

    // cnt wraps at 32 bits and waitcnt waits across the wrap
    spin_host::AdvanceClockTo(Spin(0xFFFFFF00));
    long before = cnt;
    EXPECT(Signed32(before - Spin(0xFFFFFF00)) >= 0, 1);
    waitcnt(0x100);
    long after = cnt;
    EXPECT(Signed32(after - 0x100) >= 0, 1);
    EXPECT(spin_rt::U32(after) < 0x80000000u, 1);  // past zero

    // clkset: new mode and frequency; cnt goes on from where it was
    long c1 = cnt;
    clkset(0x6E, 40000000);
    EXPECT(clkfreq, 40000000);
    EXPECT(clkmode, 0x6E);
    long c2 = cnt;
    EXPECT(Signed32(c2 - c1) >= 0, 1);
    waitcnt(cnt + clkfreq / 200);
    EXPECT(Signed32(cnt - c2) >= 40000000 / 200, 1);
    clkset(0x6F, 80000000);
    EXPECT(clkfreq, 80000000);
}

// When a wait may end (MayEnd), for the calling cog 0: after the waits in
// progress that end before it, and a lead of up to `most` ticks after another
// cog's wait that ended before it. `line` names the case in a failure.
struct EndCase {
    unsigned long other_end, other_number;  // another wait in progress (end 0: none)
    unsigned long end, number;              // this wait
    int last_cog;                           // the wait that ended last: its cog,
    unsigned long last_end, last_left;      // its end and the tick it left at
    unsigned long now;
    bool want;
    int line;
};

static void TestWaitOrder() {
    const unsigned long most = 8000;
    static const EndCase cases[] = {
        {0, 0, 1000, 5, -1, 0, 0, 1000, true, __LINE__},          // alone
        {900, 9, 1000, 5, -1, 0, 0, 1000, false, __LINE__},       // another ends before
        {1000, 4, 1000, 5, -1, 0, 0, 1000, false, __LINE__},      // the same end, begun before
        {1000, 6, 1000, 5, -1, 0, 0, 1000, true, __LINE__},       // the same end, begun after
        {2000, 1, 1000, 5, -1, 0, 0, 1000, true, __LINE__},       // another ends after
        {0, 0, 1000, 5, 1, 900, 950, 1040, false, __LINE__},      // 100 after cog 1's: leaves at 1050
        {0, 0, 1000, 5, 1, 900, 950, 1050, true, __LINE__},
        {0, 0, 1000, 5, 0, 900, 950, 1040, true, __LINE__},       // the cog's own last wait
        {0, 0, 1000, 5, 1, 1000, 1200, 1100, true, __LINE__},     // the same end: no lead
        {0, 0, 9001, 5, 1, 1000, 1100, 9001, true, __LINE__},     // 8001 after: no lead kept
        {0, 0, 9000, 5, 1, 1000, 1100, 9001, false, __LINE__},    // 8000 after: kept until 9100
        {0, 0, 2000, 5, 1, 1000, 9001, 9002, true, __LINE__},     // the last left 8001 late
    };
    for (const EndCase& c : cases) {
        spin_rt::WaitOrder w;
        spin_rt::WaitNode other{c.other_end, c.other_number, nullptr};
        spin_rt::WaitNode me{c.end, c.number, c.other_end ? &other : nullptr};
        w.first = &me;
        w.last_cog = c.last_cog;
        w.last_end = c.last_end;
        w.last_left = c.last_left;
        bool got = spin_rt::MayEnd(w, me, c.now, most);
        Check(got == c.want, "MayEnd", got, c.want, c.line);
    }
}

// ---------------------------------------------------------------------------
// Registers of the calling cog (here cog 0, the main thread).
static void TestRegisterBits() {
    outa = 0;
    outa[3] = 1;  // outa[pin] := 1
    EXPECT(outa, 8);
    EXPECT(outa[3], 1);
    EXPECT(outa[35], 1);  // a bit index is taken mod 32
    outa[-1] = 1;         // -1 is bit 31
    EXPECT(outa, Spin(0x80000008));
    outa[3] = 2;  // the low bit of the value
    EXPECT(outa, Spin(0x80000000));
    outa[31] = 0;
    EXPECT(outa, 0);

    dira[spin_range(7, 0)] = 0xFF;  // dira[7..0] := $FF
    EXPECT(dira, 0xFF);
    EXPECT(dira[spin_range(7, 0)], 0xFF);
    EXPECT(dira[spin_range(3, 0)], 0xF);
    dira = 0;

    // a..b with a as the most significant bit; reversed when a < b
    outa = 0;
    outa[spin_range(5, 3)] = 6;  // %110: P5 = 1, P4 = 1, P3 = 0
    EXPECT(outa, 0x30);
    EXPECT(outa[spin_range(5, 3)], 6);
    EXPECT(outa[spin_range(3, 5)], 3);
    outa = 0;
    outa[spin_range(3, 5)] = 6;  // %110: P3 = 1, P4 = 1, P5 = 0
    EXPECT(outa, 0x18);
    EXPECT(outa[spin_range(3, 5)], 6);
    outa = 0;
    outa[spin_range(0, 7)] = 1;  // outa[0..7] := 1 sets P7
    EXPECT(outa, 0x80);
    outa[spin_range(4, 7)] = 0xC;  // %1100: P4 = 1, P5 = 1
    EXPECT(outa, 0x30);
    EXPECT(outa[spin_range(4, 7)], 0xC);
    EXPECT(outa[spin_range(7, 4)], 0x3);

    // full width, both ways, and indexes mod 32
    outa[spin_range(31, 0)] = -1;
    EXPECT(outa, -1);
    outa[spin_range(0, 31)] = 1;
    EXPECT(outa, NEGX);
    EXPECT(outa[spin_range(0, 31)], 1);
    EXPECT(outa[spin_range(31, 0)], NEGX);
    outa = 0;
    outa[spin_range(33, 32)] = 3;  // bits 1..0
    EXPECT(outa, 3);
    outa[spin_range(-1, 30)] = 1;  // 31..30 reversed: the value's bit 0 goes to P30
    EXPECT(outa, 0x40000003);

    // a value wider than the field is cut to the field
    outa = 0;
    outa[spin_range(3, 0)] = 0x1F;
    EXPECT(outa, 0xF);

    // the field form of x := ina[3] with a run-time range: outa[pin + 1 .. pin2]
    long pin = 2, pin2 = 1;
    outa = 0;
    outa[spin_range(pin + 1, pin2)] = 2;
    EXPECT(outa, 4);
    outa = 0;
}

static void TestRegisterAssignments() {
    outa = 0xF;
    outa[spin_range(3, 0)] += 1;  // wraps inside the field
    EXPECT(outa, 0);
    outa = 5;
    outa |= 0x100;
    outa -= 1;
    EXPECT(outa, 0x104);
    outa <<= 4;
    outa >>= 1;
    EXPECT(outa, 0x820);
    outa ^= 0x20;
    outa &= 0xF00;
    EXPECT(outa, 0x800);
    outa *= 2;
    outa /= 4;
    outa %= 0x300;
    EXPECT(outa, 0x100);
    EXPECT(outa++, 0x100);
    EXPECT(++outa, 0x102);
    EXPECT(outa--, 0x102);
    EXPECT(--outa, 0x100);
    outa = POSX;
    outa += 1;  // 32-bit register: wraps
    EXPECT(outa, NEGX);
    outa = 1;
    outa <<= 33;  // a shift count's low 5 bits
    outa >>= 32;
    EXPECT(outa, 2);
    outa = -1;
    EXPECT(outa, -1);

    // !outa[pin] (the unary operator assigned back) toggles the bit
    outa = 0;
    outa[2] = ~outa[2];
    EXPECT(outa, 4);
    outa[2] = ~outa[2];
    EXPECT(outa, 0);
    outa[2] ^= 1;
    EXPECT(outa, 4);

    // assigning a register or field from another copies the value
    outa = 0;
    outa[0] = 1;
    outa[1] = outa[0];
    EXPECT(outa, 3);
    dira = outa;
    outa = 0;
    EXPECT(dira, 3);  // the value, not the register, was copied
    EXPECT(outa, 0);
    dira = 0;

    // the other cog registers read back what was written
    ctra = 0;  // counter off: phs stays
    ctrb = 0;
    frqa = 12;
    frqb = -3;
    phsa = 100;
    phsb = 200;
    vcfg = 0x20000000;
    vscl = 0x1010;
    EXPECT(ctra, 0);
    EXPECT(frqa, 12);
    EXPECT(frqb, -3);
    EXPECT(phsa, 100);
    EXPECT(phsb, 200);
    EXPECT(vcfg, 0x20000000);
    EXPECT(vscl, 0x1010);
    outb = 0x55;
    dirb = 0xF;
    EXPECT(outb, 0x55);
    EXPECT(dirb, 0xF);
    dirb = 0;
    outb = 0;
    EXPECT(par, 0);  // the main thread was not started by cognew

    // spr[n] is register $1F0 + n
    spr[4] = 5;  // outa
    EXPECT(outa, 5);
    EXPECT(spr[20], 5);  // n mod 16
    dira = 9;
    EXPECT(spr[6], 9);
    EXPECT(spr[10], 12);  // frqa
    EXPECT(spr[0], 0);    // par
    spr[0] = 7;           // read-only registers ignore the write
    EXPECT(par, 0);
    long t = cnt;
    EXPECT(Signed32(spr[1] - t) >= 0, 1);  // cnt
    spr[6][1] = 1;  // a bit of spr[n]
    EXPECT(dira, 11);
    dira = 0;
    outa = 0;
}

// Counters: modes that count every clock add frqa to phsa at each tick.
static void TestCounters() {
    ctra = 31L << 26;  // LOGIC always
    frqa = 1;
    phsa = 0;
    long t = cnt;
    waitcnt(t + 1000);
    EXPECT(phsa >= 1000, 1);
    ctra = 4L << 26;  // NCO
    frqa = 3;
    phsa = 0;
    t = cnt;
    waitcnt(t + 1000);
    EXPECT(phsa >= 3000, 1);
    ctra = 0;  // off: phsa keeps its value
    long held = phsa;
    waitcnt(cnt + 1000);
    EXPECT(phsa, held);
    ctrb = 8L << 26;  // POS detector: counts pin states, which a host does not do
    frqb = 1;
    phsb = 5;
    waitcnt(cnt + 1000);
    EXPECT(phsb, 5);
    ctrb = 0;
    frqa = 0;
    frqb = 0;
}

// ina reads what the cogs drive, else the host inputs.
static void TestPins() {
    dira = 0;
    spin_host::SetInputs(0xA5);
    EXPECT(ina, 0xA5);
    EXPECT(ina[0], 1);
    EXPECT(ina[1], 0);
    EXPECT(ina[spin_range(7, 0)], 0xA5);
    EXPECT(ina[spin_range(0, 7)], 0xA5);  // %1010_0101 is its own reverse
    EXPECT(ina[spin_range(0, 3)], 0xA);
    long x = ina[2];  // x := ina[2]
    EXPECT(x, 1);
    spin_host::SetInputs(3, 1);
    EXPECT(inb, 3);
    spin_host::SetInputs(0, 1);

    dira[0] = 1;  // a driven pin reads its output, not the input
    outa[0] = 0;
    EXPECT(ina[0], 0);
    EXPECT(spin_host::Driven(), 1);
    EXPECT(spin_host::Outputs(), 0);
    outa[0] = 1;
    EXPECT(ina[0], 1);
    EXPECT(spin_host::Outputs(), 1);
    spin_host::SetInputs(0);
    EXPECT(ina, 1);
    dira = 0;
    EXPECT(ina, 0);
    outa = 0;

    waitpeq(0, 0, 0);  // mask 0: holds at once
    spin_host::SetInputs(0x20);
    waitpeq(0x20, 0x20, 0);
    waitpne(0, 0x20, 0);
    waitpeq(0, 0x20, 1);  // port B is low
    spin_host::SetInputs(0);
    spin_host::SetPinWaitLimit(20);
    waitpne(0, 1L << 22, 0);  // never holds: returns at the limit
    spin_host::SetPinWaitLimit(-1);
    waitvid(0, 0);  // no video generator: returns
}

// ---------------------------------------------------------------------------
// Cogs, in the generated form cognew(SPIN_COG(Method(args)), ADDR(stack), bytes), on
// objects in the hub.

struct Blinker {  // as a generated class: VAR members, methods
    hub_longs<32> stack;
    long count = 0;
    long seen_id = -1;
    long seen_par = 0;
    long toggles = 0;

    long Blink(long pin, long times) {
        seen_id = cogid();
        seen_par = par;
        dira[pin] = 1;
        for (long i = 0; i < times; i++) {
            outa[pin] = ~outa[pin];
            count += 1;
            waitcnt(cnt + 2000);
        }
        toggles = outa[pin];
        return 0;
    }

    long Start(long pin, long times) { return cognew(SPIN_COG(Blink(pin, times)), ADDR(stack), 128); }
};

// ?x and x? on registers: a writable register or field takes the next value;
// a read-only one (cnt, the usual seed, par, ina) gives it and stores nothing.
static void TestRandomOnRegisters() {
    EXPECT(RAND_FWD(par), -805306367);  // par is 0 on cog 0: ?0
    EXPECT(par, 0);
    dira = 0;
    spin_host::SetInputs(2);
    EXPECT(RAND_FWD(ina), 1879048195);  // ?2
    EXPECT(ina, 2);
    spin_host::SetInputs(0);
    long c0 = cnt;
    long seed = RAND_FWD(cnt);  // cnt is read-only: it stays the clock
    long c1 = cnt;
    long from = RAND_REV(seed);  // the clock's value that was read
    EXPECT(spin_rt::U32(from - c0) <= spin_rt::U32(c1 - c0), 1);
    outa = 1;
    EXPECT(RAND_FWD(outa), -805306367);
    EXPECT(outa, -805306367);
    EXPECT(RAND_REV(outa), 1);
    outa[spin_range(7, 0)] = 2;
    EXPECT(RAND_FWD(outa[spin_range(7, 0)]), 1879048195 & 0xFF);  // the field keeps its low bits
    outa = 0;
}

static void TestCognew() {
    Blinker& b = spin_host::New<Blinker>();
    long times = 4;
    long id = b.Start(6, times);
    times = 100;  // the call's arguments were taken when the cog started
    EXPECT(id, 1);
    spin_host::WaitCogs();
    EXPECT(b.count, 4);
    EXPECT(b.seen_id, 1);
    EXPECT(b.seen_par, ADDR(b.stack));
    EXPECT(b.toggles, 0);  // four toggles
    EXPECT(spin_host::Driven(), 0);  // a finished cog releases its pins
    EXPECT(cogid(), 0);
    // cognew and coginit of a hub address run assembly: cogs_test.cpp
}

// A cog that waits for host input pin `pin`, then records its id.
struct Waiter {
    hub_longs<16> stack;
    long id = -1;
    long Wait(long pin) {
        waitpeq(1L << pin, 1L << pin, 0);
        id = cogid();
        return 0;
    }
    long Start(long pin) { return cognew(SPIN_COG(Wait(pin)), ADDR(stack)); }
};

static void TestEighthCog() {
    std::array<Waiter, 8>& w = spin_host::New<std::array<Waiter, 8>>();
    std::set<long> ids;
    for (int i = 0; i < 7; i++) ids.insert(w[i].Start(20));
    EXPECT(ids.size(), 7);
    EXPECT(*ids.begin(), 1);
    EXPECT(*ids.rbegin(), 7);
    EXPECT(w[7].Start(20), -1);  // all seven busy
    spin_host::SetInputs(1L << 20);
    spin_host::WaitCogs();
    spin_host::SetInputs(0);
    long sum = 0;
    for (int i = 0; i < 7; i++) sum += w[i].id;
    EXPECT(sum, 1 + 2 + 3 + 4 + 5 + 6 + 7);
    EXPECT(w[7].id, -1);
    EXPECT(w[7].Start(20), 1);  // free again: the lowest id
    spin_host::SetInputs(1L << 20);
    spin_host::WaitCogs();
    spin_host::SetInputs(0);
}

// A cog drives a pin; the main thread sees it on ina and waits for it.
struct Driver {
    hub_longs<16> stack;
    long Drive(long pin, long release) {
        dira[pin] = 1;
        outa[pin] = 1;
        waitpeq(1L << release, 1L << release, 0);
        return 0;
    }
    long Start(long pin, long release) { return cognew(SPIN_COG(Drive(pin, release)), ADDR(stack)); }
};

static void TestPinsAcrossCogs() {
    Driver& d = spin_host::New<Driver>();
    EXPECT(d.Start(4, 21) > 0, 1);
    waitpeq(1L << 4, 1L << 4, 0);  // until the cog drives P4 high
    EXPECT(ina[4], 1);
    EXPECT(outa[4], 0);  // outa is the calling cog's own register
    EXPECT(spin_host::Driven() & 0x10, 0x10);
    EXPECT(spin_host::Outputs() & 0x10, 0x10);
    waitpne(0, 1L << 4, 0);
    spin_host::SetInputs(1L << 21);
    spin_host::WaitCogs();
    spin_host::SetInputs(0);
    EXPECT(ina[4], 0);  // released when the cog ended
}

// cogstop ends a cog's work at its next runtime call; the cog is free at once.
struct Looper {
    hub_longs<16> stack;
    std::atomic<long> passes{0};
    long after_stop = 0;
    long Loop() {
        for (;;) {
            passes++;
            waitcnt(cnt + 1000);
        }
    }
    long StopSelf() {
        passes++;
        cogstop(cogid());
        after_stop = 1;  // not reached
        return 0;
    }
    long Fail() {
        passes++;
        longjmp(envbuf, 3);  // abort with no trap in the cog: the cog ends
    }
    long Trapped() { return SPIN_TRAP(Fail()); }  // a trap of the cog's own
    long TrapInCog() {
        after_stop = Trapped();
        return 0;
    }
};

static void TestCogstop() {
    Looper& l = spin_host::New<Looper>();
    auto token = std::make_shared<int>(0);  // the thread's copy goes when its work ends
    long id = cognew([&l, token] { l.Loop(); }, ADDR(l.stack));
    EXPECT(id, 1);
    Await([&] { return l.passes > 0; });
    cogstop(id);
    Await([&] { return token.use_count() == 1; });
    EXPECT(cognew([&l] { l.StopSelf(); }, ADDR(l.stack)), id);  // free again
    spin_host::WaitCogs();
    EXPECT(l.after_stop, 0);

    l.passes = 0;
    EXPECT(cognew([&l] { l.Fail(); }, 0), 1);
    spin_host::WaitCogs();
    EXPECT(l.passes, 1);

    // envbuf is the cog's own: a trap in the cog while the main thread has one
    long x;
    if (!(x = setjmp(envbuf))) {
        EXPECT(cognew([&l] { l.TrapInCog(); }, 0), 1);
        spin_host::WaitCogs();
        x = l.after_stop;
    }
    EXPECT(x, 3);
}

// coginit starts a cog of a chosen id, restarting one that runs there.
struct Restart {
    hub_longs<16> stack;
    long ran = -1;
    long Record(long tag) {
        ran = cogid() * 100 + tag;
        return 0;
    }
    long Start(long id, long tag) { return coginit(id, SPIN_COG(Record(tag)), ADDR(stack)); }
};

static void TestCoginit() {
    Restart& r = spin_host::New<Restart>();
    EXPECT(r.Start(5, 1), 5);
    spin_host::WaitCogs();
    EXPECT(r.ran, 501);
    EXPECT(r.Start(11, 2), 3);  // id mod 8
    spin_host::WaitCogs();
    EXPECT(r.ran, 302);

    Waiter& w = spin_host::New<Waiter>();
    auto token = std::make_shared<int>(0);
    EXPECT(coginit(3, [&w, token] { w.Wait(23); }, ADDR(w.stack)), 3);
    EXPECT(r.Start(3, 4), 3);  // the waiter is stopped, the new work runs in cog 3
    Await([&] { return token.use_count() == 1; });
    spin_host::WaitCogs();
    EXPECT(r.ran, 304);
    EXPECT(w.id, -1);
}

// ---------------------------------------------------------------------------
// Locks.
struct Counter {
    hub_longs<16> stack;
    long lock = -1;
    long shared = 0;  // hub memory, guarded by the lock
    long Add(long times) {
        for (long i = 0; i < times; i++) {
            while (lockset(lock)) {
            }  // repeat until not lockset(lock)
            shared += 1;
            lockclr(lock);
        }
        return 0;
    }
    long Start(long times) { return cognew(SPIN_COG(Add(times)), ADDR(stack)); }
};

static void TestLocks() {
    long got[9];
    for (long& g : got) g = locknew();
    for (long i = 0; i < 8; i++) EXPECT(got[i], i);
    EXPECT(got[8], -1);  // all eight taken
    lockret(3);
    EXPECT(locknew(), 3);
    for (long i = 0; i < 8; i++) lockret(i);
    EXPECT(locknew(), 0);
    lockret(0);

    EXPECT(lockset(2), FALSE);  // the previous state
    EXPECT(lockset(2), TRUE);
    EXPECT(lockset(10), TRUE);  // id mod 8
    EXPECT(lockclr(2), TRUE);
    EXPECT(lockclr(2), FALSE);

    Counter& c = spin_host::New<Counter>();
    c.lock = locknew();
    EXPECT(c.Start(20000) > 0, 1);
    EXPECT(c.Start(20000) > 0, 1);
    c.Add(20000);
    spin_host::WaitCogs();
    EXPECT(c.shared, 60000);
    lockret(c.lock);
}

int main() {
    TestClock();
    TestWaitOrder();
    TestRegisterBits();
    TestRegisterAssignments();
    TestCounters();
    TestPins();
    TestRandomOnRegisters();
    TestCognew();
    TestEighthCog();
    TestPinsAcrossCogs();
    TestCogstop();
    TestCoginit();
    TestLocks();
    std::printf("C++ %ld, long is %d-bit\n", static_cast<long>(__cplusplus), static_cast<int>(sizeof(long) * 8));
    return Summary();
}
