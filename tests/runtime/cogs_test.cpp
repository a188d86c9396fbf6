// Checks assembly cogs as a program runs them: cognew/coginit of a hub
// address start an emulated cog on a thread of its own (spin_cog.cpp), in the
// one cog table with the Spin cogs, sharing the hub, the locks and the pins;
// the cog's clock, pin stamps and waits; cogstop of either kind; the end of a
// program (RunProgram returns once the assembly cogs are quiet). Images are
// written as instruction longs (spin_cog::Encode), each the long the
// reference compiler assembles.
#include <thread>
#include <vector>

#include "check.h"
#include "spin_cog.h"

using spin_cog::Encode;

namespace {

enum : std::uint32_t { WRLONG = 2, RDLONG = 2, HUBOP = 3, XOR = 27, ADD = 32, SUB = 33, MOV = 40, CMPS = 48, DJNZ = 57,
                       TJZ = 59, WAITPEQ = 60, WAITCNT = 62, JMPRET = 23 };
constexpr std::uint32_t Z = 8, C = 4, R = 2, I = 1, ALWAYS = 15, IF_C = 12, IF_NC = 3;

std::uint32_t Ins(std::uint32_t op, std::uint32_t zcri, std::uint32_t d, std::uint32_t s, std::uint32_t cond = ALWAYS) {
    return Encode(op, zcri, cond, d, s);
}
std::uint32_t Jmp(std::uint32_t to, std::uint32_t cond = ALWAYS) { return Ins(JMPRET, I, 0, to, cond); }

// The image in the hub, and a mailbox of longs.
std::uint32_t Image(std::initializer_list<std::uint32_t> longs, std::uint32_t data_at = 0,
                    std::initializer_list<std::uint32_t> data = {}) {
    std::uint32_t at = spin_rt::HubAlloc(496 * 4, 4);
    std::uint32_t i = 0;
    for (std::uint32_t v : longs) spin_rt::StoreAt<int32_t>(spin_rt::hub + at + 4 * i++, spin_rt::Sx32(v));
    i = data_at;
    for (std::uint32_t v : data) spin_rt::StoreAt<int32_t>(spin_rt::hub + at + 4 * i++, spin_rt::Sx32(v));
    return at;
}
std::uint32_t Mailbox(std::uint32_t longs) { return spin_rt::HubAlloc(4 * longs, 4); }
int32_t Hub(std::uint32_t a) { return LONG(spin_rt::Sx32(a)); }

template <class Cond>
void Await(Cond cond) {
    while (!cond()) std::this_thread::yield();
}

const std::uint32_t kIdle = Image({Jmp(0)});

bool Free(int id) {
    std::lock_guard<std::mutex> g(spin_rt::Host().m);
    return !spin_rt::Host().cog[id].running;
}

void StopAll() {
    for (int i = 1; i < 8; i++) cogstop(i);
}

// A cog computes from its mailbox and hands the result back: PAR is the
// mailbox, the code address is rounded down to a long.
void TestComputeAndHandBack() {
    // $0 mov p, par   $1 rdlong x, p   $2 add p, #4   $3 shl... (x * 5 by adds)   $5 wrlong x, p   $6 jmp #$6
    std::uint32_t code = Image({Ins(MOV, R, 0x10, 0x1F0), Ins(RDLONG, R, 0x11, 0x10), Ins(ADD, R | I, 0x10, 4),
                                Ins(MOV, R, 0x12, 0x11), Ins(11 /* shl */, R | I, 0x11, 2), Ins(ADD, R, 0x11, 0x12),
                                Ins(WRLONG, 0, 0x11, 0x10), Jmp(7)});
    std::uint32_t box = Mailbox(2);
    LONG(spin_rt::Sx32(box)) = 7;
    int32_t id = cognew(spin_rt::Sx32(code + 2), spin_rt::Sx32(box + 3));
    EXPECT(id, 1);
    Await([&] { return Hub(box + 4) != 0; });
    EXPECT(Hub(box + 4), 35);
    cogstop(id);

    // the forms generated code writes: ADDR of DAT and VAR members, pointers into the hub
    hub_longs<2>& dat = spin_host::New<hub_longs<2>>();  // entry long 0 (nop, a long of 0) / mailbox long 0
    EXPECT(cognew(ADDR(&dat[0]), ADDR(&dat[1])), 1);
    EXPECT(cognew(&dat[0], &dat[1]), 2);
    EXPECT(coginit(5, ADDR(dat), 0), 5);
    for (int i : {1, 2, 5}) cogstop(i);
}

// One table: assembly and Spin cogs take the lowest free cog, -1 when none is
// free; cogstop of either kind from either kind; a cog that stops itself frees
// its number; an assembly coginit of a new cog with none free sets C.
void TestCogTable() {
    for (int i = 1; i < 8; i++) EXPECT(cognew(spin_rt::Sx32(kIdle), 0), i);
    EXPECT(cognew(spin_rt::Sx32(kIdle), 0), -1);
    std::vector<int32_t> stack(64);
    EXPECT(cognew([] {}, 0, 0), -1);
    cogstop(3);
    EXPECT(cognew([] { waitcnt(cnt + 80000); }, 0, 0), 3);  // a Spin cog where an assembly cog was
    Await([] { return Free(3); });  // free again once its work has returned
    EXPECT(cognew(spin_rt::Sx32(kIdle), 0), 3);

    // with every cog taken, an assembly cog's coginit of a new cog: C set, id 7
    cogstop(7);
    std::uint32_t box = Mailbox(2);
    // $0 mov x, #8 (new) ; or in code>>2<<4 ; coginit x wc ; muxc... store x and C
    std::uint32_t code = Image({Ins(MOV, R, 0x10, 0x14), Ins(HUBOP, C | R | I, 0x10, 2), Ins(MOV, R | I, 0x11, 0),
                                Ins(ADD, R | I, 0x11, 1, IF_C), Ins(MOV, R, 0x12, 0x1F0), Ins(WRLONG, 0, 0x10, 0x12),
                                Ins(ADD, R | I, 0x12, 4), Ins(WRLONG, 0, 0x11, 0x12), Jmp(8)},
                               0x14, {(kIdle >> 2) << 4 | 8});
    LONG(spin_rt::Sx32(box + 4)) = -1;
    EXPECT(coginit(7, spin_rt::Sx32(code), spin_rt::Sx32(box)), 7);
    Await([&] { return Hub(box + 4) != -1; });
    EXPECT(Hub(box), 7);
    EXPECT(Hub(box + 4), 1);
    cogstop(5);  // now one is free: the same code starts cog 5 and C stays clear
    LONG(spin_rt::Sx32(box + 4)) = -1;
    EXPECT(coginit(7, spin_rt::Sx32(code), spin_rt::Sx32(box)), 7);
    Await([&] { return Hub(box + 4) != -1; });
    EXPECT(Hub(box), 5);
    EXPECT(Hub(box + 4), 0);
    StopAll();

    // a cog that stops itself (cogid x; cogstop x) frees its number
    std::uint32_t self_stop = Image({Ins(HUBOP, R | I, 0x10, 1), Ins(HUBOP, I, 0x10, 3)});
    EXPECT(cognew(spin_rt::Sx32(self_stop), 0), 1);
    Await([] { return Free(1); });
    // an assembly cog stops a Spin cog
    std::atomic<bool> stopped_late{false};
    int32_t spin_cog_id = cognew([&] { for (;;) { waitcnt(cnt + 8000); if (spin_rt::StopPending()) break; } stopped_late = false; }, 0, 0);
    EXPECT(spin_cog_id, 1);
    std::uint32_t stopper = Image({Ins(MOV, R | I, 0x10, 1), Ins(HUBOP, I, 0x10, 3), Jmp(2)});
    EXPECT(cognew(spin_rt::Sx32(stopper), 0), 2);
    Await([] { return Free(1); });
    EXPECT(stopped_late, false);
    StopAll();
}

// cogstop of an assembly cog returns once the cog has run its last
// instruction: nothing it does shows afterwards.
void TestStopIsAtOnce() {
    std::uint32_t box = Mailbox(1);
    // $0 mov p, par   $1 add n, #1   $2 wrlong n, p   $3 jmp #1
    std::uint32_t code = Image({Ins(MOV, R, 0x10, 0x1F0), Ins(ADD, R | I, 0x11, 1), Ins(WRLONG, 0, 0x11, 0x10), Jmp(1)});
    int32_t id = cognew(spin_rt::Sx32(code), spin_rt::Sx32(box));
    Await([&] { return Hub(box) > 1000; });
    cogstop(id);
    int32_t seen = Hub(box);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT(Hub(box), seen);
}

// The locks are one set of eight for both kinds of cog.
void TestLocksShared() {
    int32_t lock = locknew();
    EXPECT(lock >= 0, 1);
    EXPECT(lockset(lock), FALSE);
    std::uint32_t box = Mailbox(3);
    // $0 rdlong id, par ; lockset id wc ; if_c add tries ; if_c jmp #1 ; mov p, par ; add p, #4 ; wrlong tries, p ;
    //    add p, #4 ; lockclr id wc ; muxc flag... (C: was set) ; wrlong ...
    std::uint32_t code = Image({Ins(RDLONG, R, 0x10, 0x1F0), Ins(HUBOP, C | I, 0x10, 6), Ins(ADD, R | I, 0x11, 1, IF_C),
                                Jmp(1, IF_C), Ins(MOV, R, 0x12, 0x1F0), Ins(ADD, R | I, 0x12, 4),
                                Ins(WRLONG, 0, 0x11, 0x12), Ins(HUBOP, C | I, 0x10, 7), Ins(ADD, R | I, 0x12, 4),
                                Ins(MOV, R | I, 0x13, 1, IF_C), Ins(WRLONG, 0, 0x13, 0x12), Jmp(11)});
    LONG(spin_rt::Sx32(box)) = lock;
    int32_t id = cognew(spin_rt::Sx32(code), spin_rt::Sx32(box));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT(Hub(box + 4), 0);  // still trying
    EXPECT(lockclr(lock), TRUE);
    Await([&] { return Hub(box + 8) != 0; });
    EXPECT(Hub(box + 4) > 0, 1);
    EXPECT(Hub(box + 8), 1);  // lockclr found it set (the cog's own)
    EXPECT(lockset(lock), FALSE);  // the cog cleared it
    lockclr(lock);
    lockret(lock);
    cogstop(id);
}

// Time: the cog's cnt advances by the chip's clocks; a waitcnt loop changes a
// pin every 1000 clocks of it, and every change is stamped with that clock,
// exactly, whatever the host's load. A Spin cog's waitpeq sees the pin.
std::vector<std::pair<std::uint32_t, std::uint64_t>> changes;
std::mutex changes_m;
void Record(std::uint32_t levels, std::uint64_t when) {
    std::lock_guard<std::mutex> g(changes_m);
    changes.emplace_back(levels, when);
}

void TestPinTiming() {
    spin_pins::SetPinObserver(Record);
    // $0 mov dira, #1<<5 ; mov t, cnt ; add t, delay ; $3 waitcnt t, delay ; xor outa, #1<<5 ; djnz n, #3 ; jmp #6
    std::uint32_t code = Image({Ins(MOV, R | I, 0x1F6, 32), Ins(MOV, R, 0x10, 0x1F1), Ins(ADD, R, 0x10, 0x11),
                                Ins(WAITCNT, R, 0x10, 0x11), Ins(XOR, R | I, 0x1F4, 32), Ins(DJNZ, R | I, 0x12, 3),
                                Jmp(6)},
                               0x11, {1000, 20});
    int32_t id = cognew(spin_rt::Sx32(code), 0);
    waitpeq(32, 32, 0);  // the first rise
    waitpeq(0, 32, 0);
    Await([] {
        std::lock_guard<std::mutex> g(changes_m);
        return changes.size() >= 20;
    });
    spin_pins::SetPinObserver(nullptr);
    cogstop(id);
    std::lock_guard<std::mutex> g(changes_m);
    for (std::size_t i = 0; i < 20; i++) EXPECT(changes[i].first, (i & 1) ? 0 : 32);
    for (std::size_t i = 1; i < 20; i++) EXPECT(changes[i].second - changes[i - 1].second, 1000);
    changes.clear();
}

// waitpeq in an assembly cog waits for a pin a Spin cog drives, and goes on
// from the stamp of that change.
void TestAssemblyWaitsForPin() {
    std::uint32_t box = Mailbox(1);
    // waitpeq mask, mask ; mov x, #1 ; wrlong x, par ; jmp #3
    std::uint32_t code = Image({Ins(WAITPEQ, 0, 0x10, 0x10), Ins(MOV, R | I, 0x11, 1), Ins(WRLONG, 0, 0x11, 0x1F0), Jmp(3)},
                               0x10, {1u << 9});
    int32_t id = cognew(spin_rt::Sx32(code), spin_rt::Sx32(box));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT(Hub(box), 0);
    outa[9] = 1;
    dira[9] = 1;
    Await([&] { return Hub(box) == 1; });
    dira[9] = 0;
    cogstop(id);
}

// A cog that only polls goes at the chip's pace: after 200 ms of polling a
// mailbox its clock is not far ahead of the real-time cnt (computing, it runs
// ahead: five times the chip's speed would put it 800 ms ahead), so what it
// times from its cnt afterwards is not delayed.
void TestPollingPace() {
    std::uint32_t box = Mailbox(2);
    // $0 rdlong x, par wz ; if_z jmp #0 ; mov p, par ; add p, #4 ; mov x, cnt ; wrlong x, p ; jmp #6
    std::uint32_t code = Image({Ins(RDLONG, Z | R, 0x10, 0x1F0), Jmp(0, 10 /* if_z */), Ins(MOV, R, 0x11, 0x1F0),
                                Ins(ADD, R | I, 0x11, 4), Ins(MOV, R, 0x10, 0x1F1), Ins(WRLONG, 0, 0x10, 0x11),
                                Jmp(6)});
    int32_t id = cognew(spin_rt::Sx32(code), spin_rt::Sx32(box));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int32_t set_at = cnt;
    LONG(spin_rt::Sx32(box)) = 1;
    Await([&] { return Hub(box + 4) != 0; });
    int32_t lead = Hub(box + 4) - set_at;
    if (lead >= clkfreq / 20) std::printf("  the polling cog was %d ticks ahead\n", static_cast<int>(lead));
    EXPECT(lead < clkfreq / 20, 1);
    cogstop(id);
}

// The end of a program: RunProgram returns once the first method has returned
// and every assembly cog is quiet, after what the cogs still had to do. Here a
// cog writes 40 longs, one every 20,000 of its clocks, then waits in a loop.
void TestProgramEnd() {
    std::uint32_t box = Mailbox(41);
    // mov p, par ; mov t, cnt ; add t, d ; $3 waitcnt t, d ; add v, #1 ; wrlong v, p ; add p, #4 ; djnz n, #3 ; $8 jmp #8
    std::uint32_t code = Image({Ins(MOV, R, 0x10, 0x1F0), Ins(MOV, R, 0x11, 0x1F1), Ins(ADD, R, 0x11, 0x12),
                                Ins(WAITCNT, R, 0x11, 0x12), Ins(ADD, R | I, 0x13, 1), Ins(WRLONG, 0, 0x13, 0x10),
                                Ins(ADD, R | I, 0x10, 4), Ins(DJNZ, R | I, 0x14, 3), Jmp(8)},
                               0x12, {20000, 0, 40});
    int status = spin_host::RunProgram([&] { EXPECT(cognew(spin_rt::Sx32(code), spin_rt::Sx32(box)), 1); });
    EXPECT(status, 0);
    for (std::uint32_t i = 0; i < 40; i++) EXPECT(Hub(box + 4 * i), i + 1);
    EXPECT(Free(1), 1);  // the cog was stopped at the end

    // a cog that waits for a lock nobody clears is quiet: the program ends
    int32_t lock = locknew();
    lockset(lock);
    std::uint32_t waiter = Image({Ins(HUBOP, C | I, 0x10, 6), Jmp(0, IF_C), Jmp(2)}, 0x10, {spin_rt::U32(lock)});
    EXPECT(spin_host::RunProgram([&] { EXPECT(cognew(spin_rt::Sx32(waiter), 0), 1); }), 0);
    EXPECT(Free(1), 1);
    lockclr(lock);
    lockret(lock);
}

}  // namespace

int main() {
    TestComputeAndHandBack();
    TestCogTable();
    TestStopIsAtOnce();
    TestLocksShared();
    TestPinTiming();
    TestAssemblyWaitsForPin();
    TestPollingPace();
    TestProgramEnd();
    return Summary();
}
