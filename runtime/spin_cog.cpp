// spin_cog.cpp - the emulated cog (spin_cog.h), compiled once per program.
//
// One instruction: fetch ram[pc]; its condition against Z and C (a false one
// costs 4 clocks and nothing else); the source (an immediate, a cog register,
// or at $1F0-$1FF a special register) and the destination (always the RAM
// array, which holds the shadow RAM); then the opcode's family computes the
// result and the new Z and C, and wz/wc/wr decide what is kept. The opcode
// table gives each of the 64 opcodes its family and its member of the family.
//
// Time: each cog has its own clock, advanced by the chip's clock counts (4 for
// most instructions, 8 to 23 for hub instructions by the cog's hub window, a
// wait until its condition). cnt reads it. A waitcnt sets the clock to the
// target, and when the clock is then ahead of the real-time cnt that Spin cogs
// read, the cog sleeps until real time has caught up; so a cog never runs
// ahead of real time across a wait, and is never slowed while it computes.
// Every pin change is stamped with the cog's clock (spin_pins.h).
#include "spin_cog.h"

#include <new>
#include <thread>

namespace spin_cog {
namespace {

using spin_rt::Host;
using spin_rt::HostState;
using spin_rt::CogSlot;

// ---------------------------------------------------------------------------
// The opcode table.

enum Family : std::uint8_t {
    kHubMemory,   // rdbyte/wrbyte, rdword/wrword, rdlong/wrlong (member: log2 of the size)
    kHubOp,       // clkset, cogid, coginit, cogstop, locknew, lockret, lockset, lockclr
    kReserved,    // the four opcodes the chip does not implement
    kRotate,      // ror rol shr shl rcr rcl sar rev
    kLimit,       // mins maxs min max
    kField,       // movs movd movi jmpret
    kLogic,       // and andn or xor
    kMux,         // muxc muxnc muxz muxnz
    kAddSub,      // add sub addabs subabs
    kSum,         // sumc sumnc sumz sumnz
    kMove,        // mov neg abs absneg negc negnc negz negnz
    kExtended,    // cmps cmpsx addx subx adds subs addsx subsx
    kCmpSub,      // cmpsub
    kBranch,      // djnz tjnz tjz
    kWait,        // waitpeq waitpne waitcnt waitvid
};

struct Opcode {
    Family family;
    std::uint8_t member;
};

constexpr Opcode kOpcodes[64] = {
    {kHubMemory, 0}, {kHubMemory, 1}, {kHubMemory, 2}, {kHubOp, 0},
    {kReserved, 0}, {kReserved, 1}, {kReserved, 2}, {kReserved, 3},
    {kRotate, 0}, {kRotate, 1}, {kRotate, 2}, {kRotate, 3}, {kRotate, 4}, {kRotate, 5}, {kRotate, 6}, {kRotate, 7},
    {kLimit, 0}, {kLimit, 1}, {kLimit, 2}, {kLimit, 3},
    {kField, 0}, {kField, 1}, {kField, 2}, {kField, 3},
    {kLogic, 0}, {kLogic, 1}, {kLogic, 2}, {kLogic, 3},
    {kMux, 0}, {kMux, 1}, {kMux, 2}, {kMux, 3},
    {kAddSub, 0}, {kAddSub, 1}, {kAddSub, 2}, {kAddSub, 3},
    {kSum, 0}, {kSum, 1}, {kSum, 2}, {kSum, 3},
    {kMove, 0}, {kMove, 1}, {kMove, 2}, {kMove, 3}, {kMove, 4}, {kMove, 5}, {kMove, 6}, {kMove, 7},
    {kExtended, 0}, {kExtended, 1}, {kExtended, 2}, {kExtended, 3},
    {kExtended, 4}, {kExtended, 5}, {kExtended, 6}, {kExtended, 7},
    {kCmpSub, 0}, {kBranch, 0}, {kBranch, 1}, {kBranch, 2},
    {kWait, 0}, {kWait, 1}, {kWait, 2}, {kWait, 3},
};

// The fields of an instruction long.
constexpr std::uint32_t kWz = 1u << 25, kWc = 1u << 24, kWr = 1u << 23, kImm = 1u << 22;

// What a family computes: the result, the new flags, the clocks taken, the
// next pc, and whether the result is kept when wr is set (cmpsub keeps it only
// when it subtracts).
struct Outcome {
    std::uint32_t r;
    bool z, c;
    std::uint64_t clocks = 4;
    bool write = true;
    Halt halt = Halt::kBudget;  // kStopped / kBlocked end the run at this instruction
};

constexpr bool Parity(std::uint32_t v) { return __builtin_parity(v) != 0; }
constexpr bool Negative(std::uint32_t v) { return (v >> 31) != 0; }
// Signed overflow of d + s = r and of d - s = r.
constexpr bool AddOverflow(std::uint32_t d, std::uint32_t s, std::uint32_t r) { return Negative(~(d ^ s) & (d ^ r)); }
constexpr bool SubOverflow(std::uint32_t d, std::uint32_t s, std::uint32_t r) { return Negative((d ^ s) & (d ^ r)); }

// ---------------------------------------------------------------------------
// The cog table, the clock and the hub, for cogs of a program (attached).

// Whether the cog may go on: a sandbox always; a cog of the program while
// its slot is still its own (not stopped, not restarted).
inline bool Alive(const Cog& g) {
    return !g.attached || Host().cog[g.id].generation.load(std::memory_order_acquire) == g.generation;
}

std::uint64_t QuietSpan() {
    std::uint32_t f = Host().freq.load(std::memory_order_relaxed);
    return f ? f : 1;
}

void ReportQuiet(Cog& g, bool quiet) {
    if (!g.attached) return;
    std::atomic<bool>& q = Host().cog[g.id].quiet;
    if (q.load(std::memory_order_relaxed) != quiet) {
        q.store(quiet, std::memory_order_release);
        if (quiet) {
            std::lock_guard<std::mutex> l(Host().m);
            Host().cog_ended.notify_all();
        }
    }
}

void Active(Cog& g) {
    g.last_activity = g.clock;
    g.polled = false;
}

// Sleeps until the real-time clock has reached the cog's clock, noticing a
// stop at least every 10 ms.
void SleepToClock(Cog& g) {
    for (;;) {
        std::uint64_t now = spin_rt::Ticks();
        if (now >= g.clock || !Alive(g)) return;
        std::uint32_t f = Host().freq.load(std::memory_order_relaxed);
        std::uint64_t ns = f ? (g.clock - now) * 1000000000u / f : 10000000u;
        std::this_thread::sleep_for(std::chrono::nanoseconds(ns < 10000000u ? ns : 10000000u));
    }
}

// After a wait: the quiet report looks at the clock the cog will go on from,
// and the cog goes on when real time has reached its clock.
void CatchUp(Cog& g) {
    if (!g.attached) return;
    spin_pins::ShowClock(g.id, g.clock);
    ReportQuiet(g, g.clock - g.last_activity >= QuietSpan());
    SleepToClock(g);
}

// A cog that only waits in a loop (it has polled the outside world and done
// nothing else for a batch of instructions) goes at the chip's pace: run
// ahead of real time, its clock would make its next waitcnt sleep for as long
// as it had polled, and delay what it then does in real time. A cog that
// computes, in cog RAM or over changing hub data, is not slowed.
void Pace(Cog& g, std::uint64_t batch_start) {
    if (g.polled && g.last_activity <= batch_start) SleepToClock(g);
}

// The clocks a hub instruction starting at `clock` takes: 8 in the cog's hub
// window, up to 15 more waiting for it (the hub serves cog n when the clock is
// 2n modulo 16).
constexpr std::uint32_t HubClocks(std::uint64_t clock, int id) {
    return 8 + ((2u * static_cast<std::uint32_t>(id) - static_cast<std::uint32_t>(clock)) & 15u);
}

// ---------------------------------------------------------------------------
// Counters: phs gains frq on every clock in the modes that need no pin (PLL,
// NCO, DUTY, LOGIC always); the modes that count pin conditions do not count.

std::uint32_t Phs(const Cog& g, int k) {
    if (!spin_rt::CountsEveryClock(g.ram[kCtra + k])) return g.phs[k];
    return g.phs[k] + g.ram[kFrqa + k] * static_cast<std::uint32_t>(g.clock - g.phs_since[k]);
}

void Settle(Cog& g, int k) {
    g.phs[k] = Phs(g, k);
    g.phs_since[k] = g.clock;
}

// ---------------------------------------------------------------------------
// Registers.

std::uint32_t OwnPins(const Cog& g) { return g.ram[kOuta] & g.ram[kDira]; }

// A source at $1F0-$1FF: the registers themselves.
std::uint32_t Special(Cog& g, std::uint32_t a) {
    switch (a) {
    case kPar: return g.par;
    case kCnt: g.polled = true; return static_cast<std::uint32_t>(g.clock);
    case kIna:
        g.polled = true;
        return g.attached ? spin_pins::PinLevelsAt(g.id, g.clock) : OwnPins(g);
    case kInb: return 0;
    case kPhsa: g.polled = true; return Phs(g, 0);
    case kPhsb: g.polled = true; return Phs(g, 1);
    default: return g.ram[a];
    }
}

inline std::uint32_t Source(Cog& g, std::uint32_t ins) {
    std::uint32_t s = ins & 511u;
    if (ins & kImm) return s;
    return s < kPar ? g.ram[s] : Special(g, s);
}

void PublishPins(Cog& g) {
    Active(g);
    if (!g.attached) return;
    CogSlot& slot = Host().cog[g.id];
    slot.reg[spin_rt::R_OUTA].store(g.ram[kOuta], std::memory_order_relaxed);
    slot.reg[spin_rt::R_DIRA].store(g.ram[kDira], std::memory_order_relaxed);
    spin_pins::SetPinOutputsAt(g.id, g.ram[kOuta], g.ram[kDira], g.clock);
}

// A write to $1F0-$1FF: the shadow RAM always; the register behind it too,
// except behind the read-only PAR, CNT, INA and INB.
void WriteSpecial(Cog& g, std::uint32_t a, std::uint32_t v) {
    if (a >= kCtra && a <= kPhsb) Settle(g, (a - kCtra) & 1);
    std::uint32_t old = g.ram[a];
    g.ram[a] = v;
    switch (a) {
    case kOuta:
    case kDira:
        if (old != v) PublishPins(g);
        break;
    case kPhsa:
    case kPhsb: g.phs[a - kPhsa] = v; break;
    default: break;
    }
    if (a >= kCtra && a <= kPhsb && g.attached) {  // the pins see the counter
        int k = (a - kCtra) & 1;
        spin_pins::SetPinCounter(g.id, k, g.ram[kCtra + k], g.ram[kFrqa + k], g.phs[k], g.phs_since[k]);
    }
}

inline void Write(Cog& g, std::uint32_t d, std::uint32_t v) {
    if (d < kOuta) g.ram[d] = v;
    else WriteSpecial(g, d, v);
}

// ---------------------------------------------------------------------------
// The families. Each takes the destination's value d, the source's value s
// and the flags, and gives the Outcome.

Outcome HubMemory(Cog& g, std::uint32_t ins, std::uint32_t d, std::uint32_t s, unsigned size_log2) {
    Outcome o{0, false, false, HubClocks(g.clock, g.id)};
    unsigned char* p = HubAt(s);
    if (ins & kWr) {  // rdbyte, rdword, rdlong
        o.r = size_log2 == 0 ? spin_rt::LoadAt<byte>(p)
            : size_log2 == 1 ? spin_rt::LoadAt<word>(p)
                             : spin_rt::U32(spin_rt::LoadAt<int32_t>(p));
        o.z = o.r == 0;
        if (s == g.last_read && o.r == g.last_read_value) g.polled = true;  // the same again: a wait loop
        g.last_read = s;
        g.last_read_value = o.r;
        return o;
    }
    if (!Alive(g)) {
        o.halt = Halt::kStopped;
        return o;
    }
    if (size_log2 == 0) spin_rt::StoreAt<byte>(p, static_cast<byte>(d));
    else if (size_log2 == 1) spin_rt::StoreAt<word>(p, static_cast<word>(d));
    else spin_rt::StoreAt<int32_t>(p, spin_rt::Sx32(d));
    Active(g);
    o.r = d;
    o.z = g.z;  // a write keeps Z and clears C (as recorded from the simulator)
    o.write = false;
    return o;
}

// coginit's operand: PAR in bits 31-18, the code address in bits 17-4 (both
// long addresses), bit 3 "a new cog", the cog id in bits 2-0.
Outcome CogInit(Cog& g, std::uint32_t d, Outcome o) {
    std::uint32_t par = (d >> 16) & 0xFFFCu, code = (d >> 2) & 0xFFFCu;
    int want = (d & 8u) ? -1 : static_cast<int>(d & 7u);
    int32_t id = g.attached ? spin_rt::StartAssemblyCog(want, code, par, g.clock) : -1;  // a sandbox has no cog to give
    if (id < 0) {
        o.r = 7;
        o.c = true;
    } else {
        o.r = static_cast<std::uint32_t>(id);
    }
    o.z = o.r == 0;
    if (!Alive(g)) o.halt = Halt::kStopped;  // it restarted itself
    return o;
}

Outcome Locks(Cog& g, unsigned op, std::uint32_t d, Outcome o) {
    HostState& h = Host();
    unsigned bit = 1u << (d & 7u);
    o.r = d & 7u;
    switch (op) {
    case 4: {  // locknew
        std::uint32_t id = 8;
        if (g.attached) {
            std::lock_guard<std::mutex> l(h.m);
            for (unsigned i = 0; i < 8 && id == 8; i++)
                if (!(h.lock_taken & (1u << i))) h.lock_taken |= 1u << (id = i);
        } else {
            id = 0;
        }
        o.c = id == 8;
        o.r = o.c ? 7 : id;
        break;
    }
    case 5:  // lockret
        if (g.attached) {
            std::lock_guard<std::mutex> l(h.m);
            h.lock_taken &= ~bit;
        }
        break;
    case 6:  // lockset
        if (g.attached) o.c = (h.lock_bits.fetch_or(bit, std::memory_order_acquire) & bit) != 0;
        else o.c = (g.sandbox_locks & bit) != 0, g.sandbox_locks |= bit;
        break;
    default:  // lockclr
        if (g.attached) o.c = (h.lock_bits.fetch_and(~bit, std::memory_order_release) & bit) != 0;
        else o.c = (g.sandbox_locks & bit) != 0, g.sandbox_locks &= ~bit;
        break;
    }
    // A lockset that finds the lock set, a lockclr that finds it clear: a cog
    // waiting for a lock, which lets the program end (WaitCogs).
    if (op < 6 || o.c == (op == 7)) Active(g);
    o.z = o.r == 0;
    return o;
}

Outcome HubOp(Cog& g, std::uint32_t d, std::uint32_t s) {
    Outcome o{d, false, false, HubClocks(g.clock, g.id)};
    unsigned op = s & 7u;
    if (op != 1) {
        if (!Alive(g)) {
            o.halt = Halt::kStopped;
            return o;
        }
        if (op < 4) Active(g);  // a lock operation is activity when it changes something (Locks)
    }
    switch (op) {
    case 0:  // clkset: the reset bit reboots; the host's clock rate stays
        o.z = d == 0;
        if (g.attached && (d & 0x80u)) reboot();
        return o;
    case 1:  // cogid: the flags stay (as recorded from the simulator)
        o.r = static_cast<std::uint32_t>(g.id);
        o.z = g.z;
        o.c = g.c;
        return o;
    case 2: return CogInit(g, d, o);
    case 3:  // cogstop
        o.r = d & 7u;
        o.z = o.r == 0;
        if (g.attached) spin_rt::StopCog(d & 7u);
        if (static_cast<int>(d & 7u) == g.id) o.halt = Halt::kStopped;
        return o;
    default: return Locks(g, op, d, o);
    }
}

Outcome Rotate(unsigned m, std::uint32_t d, std::uint32_t s, bool c) {
    unsigned n = s & 31u;
    Outcome o{d, false, false};
    switch (m) {
    case 0: o.r = n ? (d >> n | d << (32 - n)) : d; o.c = d & 1u; break;                      // ror
    case 1: o.r = n ? (d << n | d >> (32 - n)) : d; o.c = Negative(d); break;                  // rol
    case 2: o.r = d >> n; o.c = d & 1u; break;                                                 // shr
    case 3: o.r = d << n; o.c = Negative(d); break;                                            // shl
    case 4: o.r = n ? (d >> n | (c ? ~0u << (32 - n) : 0u)) : d; o.c = d & 1u; break;           // rcr
    case 5: o.r = n ? (d << n | (c ? ~0u >> (32 - n) : 0u)) : d; o.c = Negative(d); break;      // rcl
    case 6: o.r = static_cast<std::uint32_t>(spin_rt::Sx32(d) >> n); o.c = d & 1u; break;      // sar
    default: o.r = n ? spin_rt::Reverse32(d) >> n : spin_rt::Reverse32(d); o.c = d & 1u; break; // rev
    }
    o.z = o.r == 0;
    return o;
}

// mins/min take the larger, maxs/max the smaller; C is "d below s".
Outcome Limit(unsigned m, std::uint32_t d, std::uint32_t s) {
    bool below = m < 2 ? spin_rt::Sx32(d) < spin_rt::Sx32(s) : d < s;
    bool take_s = (m & 1u) ? !below : below;
    Outcome o{take_s ? s : d, false, below};
    o.z = o.r == 0;
    return o;
}

// movs/movd/movi put s's low 9 bits into a field of d; jmpret puts the
// return address into d's low 9 bits and jumps to s. C is "d below s".
Outcome Field(Cog& g, unsigned m, std::uint32_t d, std::uint32_t s, std::uint32_t next) {
    static constexpr unsigned kShift[4] = {0, 9, 23, 0};
    unsigned shift = kShift[m];
    std::uint32_t v = m == 3 ? next : s & 511u;
    Outcome o{(d & ~(511u << shift)) | v << shift, false, d < s};
    o.z = o.r == 0;
    if (m == 3) g.pc = s & 511u;
    return o;
}

Outcome Logic(unsigned m, std::uint32_t d, std::uint32_t s) {
    std::uint32_t r = m == 0 ? d & s : m == 1 ? d & ~s : m == 2 ? d | s : d ^ s;
    return Outcome{r, r == 0, Parity(r)};
}

Outcome Mux(unsigned m, std::uint32_t d, std::uint32_t s, bool z, bool c) {
    bool set = m == 0 ? c : m == 1 ? !c : m == 2 ? z : !z;
    std::uint32_t r = (d & ~s) | (set ? s : 0u);
    return Outcome{r, r == 0, Parity(r)};
}

// add, sub, addabs, subabs: C is the unsigned carry or borrow of what is
// done. addabs of a negative s subtracts s (adding |s|), subabs adds it.
Outcome AddSub(unsigned m, std::uint32_t d, std::uint32_t s) {
    bool subtract = (m == 1 || m == 3) != (m >= 2 && Negative(s));
    std::uint32_t r = subtract ? d - s : d + s;
    bool c = subtract ? d < s : r < d;
    return Outcome{r, r == 0, c};
}

// sumc/sumnc/sumz/sumnz: d - s when the flag says so, else d + s; C is the
// signed overflow.
Outcome Sum(unsigned m, std::uint32_t d, std::uint32_t s, bool z, bool c) {
    bool subtract = m == 0 ? c : m == 1 ? !c : m == 2 ? z : !z;
    std::uint32_t r = subtract ? d - s : d + s;
    return Outcome{r, r == 0, subtract ? SubOverflow(d, s, r) : AddOverflow(d, s, r)};
}

// mov, neg, abs, absneg, negc, negnc, negz, negnz: C is s's sign.
Outcome Move(unsigned m, std::uint32_t s, bool z, bool c) {
    bool negate;
    switch (m) {
    case 0: negate = false; break;
    case 1: negate = true; break;
    case 2: negate = Negative(s); break;
    case 3: negate = !Negative(s); break;
    case 4: negate = c; break;
    case 5: negate = !c; break;
    case 6: negate = z; break;
    default: negate = !z; break;
    }
    std::uint32_t r = negate ? 0u - s : s;
    return Outcome{r, r == 0, Negative(s)};
}

// cmps, cmpsx, addx, subx, adds, subs, addsx, subsx. The x forms take C in and
// keep Z only while the result is zero (multi-long arithmetic). C is the
// signed "d below s" for the compares, the unsigned carry or borrow for addx
// and subx, the signed overflow for the others.
Outcome Extended(unsigned m, std::uint32_t d, std::uint32_t s, bool z, bool c) {
    enum Carry { kBelow, kUnsigned, kOverflow };
    struct Form {
        bool subtract, carry_in;
        Carry carry;
    };
    static constexpr Form kForms[8] = {
        {true, false, kBelow},    {true, true, kBelow},     {false, true, kUnsigned}, {true, true, kUnsigned},
        {false, false, kOverflow}, {true, false, kOverflow}, {false, true, kOverflow}, {true, true, kOverflow},
    };
    const Form& f = kForms[m];
    std::int64_t in = f.carry_in && c ? 1 : 0;
    std::int64_t sd = spin_rt::Sx32(d), ss = spin_rt::Sx32(s);
    std::int64_t exact = f.subtract ? sd - ss - in : sd + ss + in;  // the signed result, never overflowing
    std::uint32_t r = static_cast<std::uint32_t>(exact);
    bool carry;
    if (f.carry == kBelow) carry = exact < 0;
    else if (f.carry == kOverflow) carry = exact != static_cast<std::int32_t>(r);
    else if (f.subtract) carry = static_cast<std::uint64_t>(d) < static_cast<std::uint64_t>(s) + static_cast<std::uint64_t>(in);
    else carry = static_cast<std::uint64_t>(d) + s + static_cast<std::uint64_t>(in) > 0xFFFFFFFFu;
    bool zero = r == 0;
    return Outcome{r, f.carry_in ? z && zero : zero, carry};
}

Outcome CmpSub(std::uint32_t d, std::uint32_t s) {
    Outcome o{d, false, d >= s};
    if (o.c) o.r = d - s;
    else o.write = false;
    o.z = o.r == 0;
    return o;
}

// djnz, tjnz, tjz: 4 clocks when they jump, 8 when they do not.
Outcome Branch(Cog& g, unsigned m, std::uint32_t d, std::uint32_t s) {
    Outcome o{m == 0 ? d - 1 : d, false, m == 0 && d == 0};
    o.z = o.r == 0;
    bool jump = m == 2 ? o.r == 0 : o.r != 0;
    if (jump) g.pc = s & 511u;
    o.clocks = jump ? 4 : 8;
    return o;
}

// The clocks of a waitcnt for a 32-bit cnt target: the first compare is a
// clock after the instruction begins (so `add t, #9` after `mov t, cnt` is the
// shortest wait), the instruction ends 6 clocks after the match and takes 8
// at least (as recorded from the simulator). A target passed is met when cnt
// comes round to it.
std::uint64_t UntilCount(const Cog& g, std::uint32_t target) {
    std::uint64_t wait = target - static_cast<std::uint32_t>(g.clock + 1);
    return wait + 7 > 8 ? wait + 7 : 8;
}

Outcome WaitPins(Cog& g, bool equal, std::uint32_t d, std::uint32_t s) {
    Outcome o{d + s, false, false, 6};
    o.z = o.r == 0;
    if ((((g.attached ? spin_pins::PinLevelsAt(g.id, g.clock) : OwnPins(g)) & s) == d) == equal) return o;
    if (!g.attached) {
        o.halt = Halt::kBlocked;
        return o;
    }
    ReportQuiet(g, true);
    std::uint64_t when;
    bool held = spin_pins::WaitPinsFrom(g.id, g.clock, d, s, equal, when, [&g] { return !Alive(g); });
    if (!held) {
        o.halt = Halt::kStopped;
        return o;
    }
    g.clock = when;
    return o;
}

Outcome Wait(Cog& g, unsigned m, std::uint32_t d, std::uint32_t s) {
    switch (m) {
    case 0: return WaitPins(g, true, d, s);
    case 1: return WaitPins(g, false, d, s);
    case 2: {  // waitcnt: d is the target, d + s the next one
        Outcome o = AddSub(0, d, s);
        o.clocks = UntilCount(g, d);
        return o;
    }
    default: {  // waitvid: waits until the video generator takes the frame (vscl's frame clocks)
        Outcome o{d + s, false, false, 4};
        o.z = o.r == 0;
        std::uint64_t start = g.video_ready > g.clock ? g.video_ready : g.clock;
        std::uint32_t frame = g.ram[kVscl] & 0xFFFu;
        g.video_ready = start + (frame ? frame : 4096u);
        o.clocks += start - g.clock;
        return o;
    }
    }
}

// ---------------------------------------------------------------------------
// One instruction whose condition holds.

// Inlined into the loop: a call per instruction would cost a quarter of its time.
__attribute__((always_inline)) inline Halt Execute(Cog& g, std::uint32_t ins) {
    std::uint32_t d_addr = (ins >> 9) & 511u;
    std::uint32_t d = g.ram[d_addr];
    std::uint32_t s = Source(g, ins);
    std::uint32_t next = (g.pc + 1) & 511u;
    g.pc = next;
    Opcode op = kOpcodes[ins >> 26];
    unsigned m = op.member;
    Outcome o;
    switch (op.family) {
    case kHubMemory: o = HubMemory(g, ins, d, s, m); break;
    case kHubOp: o = HubOp(g, d, s); break;
    case kReserved: o = Outcome{0, g.z, g.c, HubClocks(g.clock, g.id)}; break;  // writes 0, keeps the flags
    case kRotate: o = Rotate(m, d, s, g.c); break;
    case kLimit: o = Limit(m, d, s); break;
    case kField: o = Field(g, m, d, s, next); break;
    case kLogic: o = Logic(m, d, s); break;
    case kMux: o = Mux(m, d, s, g.z, g.c); break;
    case kAddSub: o = AddSub(m, d, s); break;
    case kSum: o = Sum(m, d, s, g.z, g.c); break;
    case kMove: o = Move(m, s, g.z, g.c); break;
    case kExtended: o = Extended(m, d, s, g.z, g.c); break;
    case kCmpSub: o = CmpSub(d, s); break;
    case kBranch: o = Branch(g, m, d, s); break;
    default: o = Wait(g, m, d, s); break;
    }
    if (o.halt == Halt::kStopped) return o.halt;
    if (o.halt == Halt::kBlocked) {
        g.pc = (next - 1) & 511u;
        return o.halt;
    }
    g.executed++;
    g.clock += o.clocks;
    if (ins & kWz) g.z = o.z;
    if (ins & kWc) g.c = o.c;
    if ((ins & kWr) && o.write) Write(g, d_addr, o.r);
    if (op.family == kWait && m >= 2) CatchUp(g);
    return Halt::kBudget;
}

// ---------------------------------------------------------------------------
// A cog of the program: its thread.

void RunAttached(Cog* g) {
    spin_rt::CogSelf& self = spin_rt::Self();
    self.id = g->id;
    self.generation = g->generation;
    self.cog_thread = true;
    CogSlot& slot = Host().cog[g->id];
    constexpr std::uint64_t kBatch = 1u << 14;
    SleepToClock(*g);  // the cog begins when the chip's would, once its image is loaded
    while (Alive(*g)) {
        std::uint64_t batch_start = g->clock;
        if (Run(*g, kBatch) != Halt::kBudget) break;
        spin_pins::ShowClock(g->id, g->clock);  // the serial bridge reads the line up to here
        ReportQuiet(*g, g->clock - g->last_activity >= QuietSpan());
        Pace(*g, batch_start);
    }
    {
        std::lock_guard<std::mutex> l(Host().m);
        if (slot.generation.load(std::memory_order_relaxed) == g->generation) {  // ended by itself
            slot.running = false;
            slot.assembly = false;
            spin_rt::ClearCog(slot, 0, 0);
            Host().cog_ended.notify_all();
        }
    }
    slot.ended.store(g->generation, std::memory_order_release);
    delete g;
}

// The clocks the chip takes from coginit to the new cog's first instruction:
// 496 longs through the hub window, and a little more.
constexpr std::uint64_t kLoadClocks = 496 * 16 + 16;

}  // namespace

// ---------------------------------------------------------------------------

void Load(Cog& g, std::uint32_t code, std::uint32_t par, int id, std::uint64_t clock) {
    code &= 0xFFFCu;
    for (std::uint32_t i = 0; i < 496; i++) g.ram[i] = spin_rt::U32(spin_rt::LoadAt<int32_t>(HubAt(code + 4 * i)));
    for (std::uint32_t i = 496; i < 512; i++) g.ram[i] = 0;
    g.pc = 0;
    g.z = g.c = false;
    g.id = id;
    g.par = par & 0xFFFCu;
    g.clock = clock;
    g.phs[0] = g.phs[1] = 0;
    g.phs_since[0] = g.phs_since[1] = clock;
    g.video_ready = clock;
    g.last_activity = clock;
}

Halt Run(Cog& g, std::uint64_t budget) {
    for (; budget; budget--) {
        std::uint32_t ins = g.ram[g.pc];
        unsigned flags = (g.c ? 2u : 0u) | (g.z ? 1u : 0u);
        if (!((ins >> (18 + flags)) & 1u)) {  // the condition: bit C*2+Z of the field
            g.pc = (g.pc + 1) & 511u;
            g.clock += 4;
            continue;
        }
        Halt h = Execute(g, ins);
        if (h != Halt::kBudget) return h;
    }
    return Halt::kBudget;
}

}  // namespace spin_cog

// The cog table's side of cognew/coginit of assembly (spin_host.h).
int32_t spin_rt::StartAssemblyCog(int want, std::uint32_t code, std::uint32_t par, std::uint64_t clock) {
    if (clock == 0) clock = Ticks();
    if ((code & 0xFFFCu) == 0xF004u)  // what Spin's cognew of a method starts on the chip
        HubFault("coginit of the ROM's Spin interpreter from assembly: a host cannot run it");
    unsigned generation;
    int id = ClaimCog(want, true, par & 0xFFFCu, clock, &generation);
    if (id < 0) return -1;
    spin_cog::Cog* g = new spin_cog::Cog();
    spin_cog::Load(*g, code, par, id, clock + spin_cog::kLoadClocks);
    g->attached = true;
    g->generation = generation;
    try {
        std::thread(spin_cog::RunAttached, g).detach();
    } catch (const std::system_error&) {  // the host has no thread left to give
        delete g;
        UnclaimCog(id, generation);
        return -1;
    }
    return id;
}

// The serial bridge and the waveform of a whole program (spin_host.h's
// RunProgram starts and ends them), compiled once per program here.
#include "spin_bridge.h"

void spin_rt::StartBridge() { BeginBridge(); }
void spin_rt::FinishBridge() { CloseBridge(); }
