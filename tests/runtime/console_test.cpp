// Checks the serial stand-ins (spin_fullduplexserial.h,
// spin_fullduplexserialplus.h, spin_parallax_serial_terminal.h): each case runs
// in a child process whose standard input is a pipe (and again a file, when the
// case needs no dialogue) holding the given bytes, and its exact standard output
// and exit status are compared. A dialogue case sends more input only once the
// child has shown a prompt, so a prompt that is not flushed before input is read
// shows as a case that never ends (the child's alarm ends it and it fails).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "spin_fullduplexserial.h"
#include "spin_fullduplexserialplus.h"
#include "spin_parallax_serial_terminal.h"

// FullDuplexSerial 1.2, as recorded on the chip (its first release: first).
static FullDuplexSerial_DecNegx_Class ser;
static FullDuplexSerial_Class first;
static FullDuplexSerialPlus_Class plus;
static Parallax_Serial_Terminal_Class pst;
static hub_bytes<64>& buf = spin_host::New<hub_bytes<64>>();

// A string as generated code passes it: the hub address of a copy.
static int32_t S(const char* text) { return spin_rt::HubString(text, std::strlen(text) + 1); }

static void ShowBuf() {
    pst.Char('[');
    pst.Str(ADDR(buf));
    pst.Char(']');
}

// ---------------------------------------------------------------------------
// Output.

static void FdsOutput() {
    ser.str(S("Hi"));
    ser.tx(13);
    ser.tx(10);  // 13 10: one new line
    ser.str(S("a\r\rb\nc"));
    ser.tx(0x10D);  // the low byte: 13
    ser.dec(0);
    ser.tx(' ');
    ser.dec(-5);
    ser.tx(' ');
    ser.dec(NEGX);
    ser.tx(' ');
    ser.dec(POSX);
    ser.tx(' ');
    ser.dec(0xFFFFFFFF);  // taken as 32 bits: -1 with a 64-bit long too
    ser.tx(13);
    ser.hex(0x1F, 4);
    ser.tx(' ');
    ser.hex(-1, 8);
    ser.tx(' ');
    ser.hex(0x12345678, 2);
    ser.tx(' ');
    ser.hex(0x12345678, 0);  // no digits
    ser.hex(0x1F, 9);        // as the driver shifts: 28 left, then 9 digits
    ser.tx(13);
    ser.bin(5, 4);
    ser.tx(' ');
    ser.bin(-1, 3);
    ser.tx(' ');
    ser.bin(NEGX, 32);
    ser.tx(' ');
    ser.tx(16);  // a terminal code: nothing when the output is no terminal
    ser.tx(9);
    ser.str(0);  // address 0: the bytes of clkfreq, 80_000_000 = $04C4_B400: none before a 0
    ser.tx(13);
}

// The clear and cursor codes, positions at x, y.
static void CursorCodes(long x, long y) {
    pst.Clear();
    pst.Home();
    pst.Position(x, y);
    pst.PositionX(x);
    pst.PositionY(y);
    pst.MoveLeft(2);
    pst.MoveRight(1);
    pst.MoveUp(1);
    pst.MoveDown(1);
    pst.ClearEnd();
    pst.ClearBelow();
}

static void PstOutput() {
    pst.Str(S("Dec "));
    pst.Dec(-2147483647 - 1);
    pst.Char(' ');
    pst.Dec(1234567890);
    pst.NewLine();
    pst.LineFeed();  // after 13: no second line
    pst.LineFeed();
    pst.Hex(0xABC, 0);  // no digits, as FullDuplexSerial's hex
    pst.Char(' ');
    pst.Hex(0x1234, 9);  // shifted 28 left, then 9 digits
    pst.Char(' ');
    pst.Bin(5, 0);
    pst.Char(' ');
    pst.Bin(6, 40);  // shifted 24 left, then 40 digits
    pst.NewLine();
    pst.Chars('*', 3);
    pst.Chars('-', 0);
    CursorCodes(13, 10);  // the position's bytes are no line ends
    pst.Tab();
    pst.Backspace();
    pst.Char(Parallax_Serial_Terminal_BEL);
    pst.Char(Parallax_Serial_Terminal_NL);
}

// The calls recorded on the chip with each driver (FullDuplexSerial 1.2 and
// its first release, FullDuplexSerialPlus, Parallax Serial Terminal); its
// answers are in kCases.
template <class Terminal>
static void ChipNumbers(Terminal& s) {
    static const long dec_values[] = {NEGX, NEGX + 1, -1, 0, 1, -10, 1000000000, -1000000000, POSX};
    static const long hex_calls[][2] = {{0x12345678, 0}, {0x12345678, 1}, {0x12345678, 8},
                                        {0x12345678, 9}, {0x12345678, 33}, {NEGX, 8},
                                        {-1, 8},         {0xABC, 0}};
    static const long bin_calls[][2] = {{5, 0}, {5, 1}, {5, 4}, {5, 32}, {5, 33}, {NEGX, 32}};
    for (long v : dec_values) {
        if (v != dec_values[0]) s.tx(' ');
        s.dec(v);
    }
    s.tx(13);
    for (const auto& c : hex_calls) {
        if (&c != hex_calls) s.tx(' ');
        s.hex(c[0], c[1]);
    }
    s.tx(13);
    for (const auto& c : bin_calls) {
        if (&c != bin_calls) s.tx(' ');
        s.bin(c[0], c[1]);
    }
    s.tx(13);
}

// Parallax Serial Terminal's methods under FullDuplexSerial's names.
struct PstAsFds {
    long tx(long c) { return pst.Char(c); }
    long dec(long v) { return pst.Dec(v); }
    long hex(long v, long d) { return pst.Hex(v, d); }
    long bin(long v, long d) { return pst.Bin(v, d); }
};

static void FdsChip() { ChipNumbers(ser); }
static void FirstChip() { ChipNumbers(first); }
static void PlusChip() { ChipNumbers(plus); }
static void PstChip() {
    PstAsFds p;
    ChipNumbers(p);
}

// A negative digit count repeats 2^32 - |count| times, as the drivers' repeat
// does: only the start of the output is read (see PREFIX).
static void FdsHexNegative() {
    ser.str(S("H-1:"));
    ser.hex(0x12345678, -1);
}

static void PstBinNegative() {
    pst.Str(S("B-1:"));
    pst.Bin(5, -1);
}

static void PstTerminal() {
    spin_host::SetConsoleTerminal(true);
    CursorCodes(3, 4);
    ser.tx(2);  // the codes come from any stand-in, a byte at a time
    ser.tx(0);
    ser.tx(0);
    pst.NewLine();
}

// ---------------------------------------------------------------------------
// Input.

static void FdsRx() {
    ser.start(31, 30, 0, 115200);
    for (int i = 0; i < 8; i++) {
        ser.dec(ser.rx());
        ser.tx(',');
    }
    ser.dec(ser.rxcheck());  // end of input: -1
    ser.dec(ser.rxtime(5));
    ser.str(S("|end"));
}

// A wait at the end of input stops the cog: on cog 0 the program ends
// (status 0), although a stand-in still holds a cog.
static void RxAtEnd() {
    ser.start(31, 30, 0, 115200);
    ser.dec(ser.rx());
    ser.dec(ser.rx());
    ser.str(S("never"));
}

// In a cog thread the cog ends its work; the program goes on.
static void RxAtEndInCog() {
    cognew([] {
        ser.dec(ser.rx());
        ser.dec(ser.rx());
        ser.str(S("never"));
    }, 0);
    spin_host::WaitCogs();
    ser.str(S(" main goes on"));
}

static void ClosedInput() {
    ser.dec(ser.rxcheck());
    ser.dec(pst.CharIn());
    ser.str(S("never"));
}

// Nothing waiting yet: rxcheck and rxtime give -1; rx waits.
static void Dialogue() {
    ser.dec(ser.rxcheck());
    ser.dec(ser.rxtime(5));
    ser.str(S(" ready? "));
    ser.dec(ser.rx());
    pst.Str(S(" Name? "));
    pst.StrIn(ADDR(buf));
    ShowBuf();
    pst.Str(S(" Age? "));
    pst.Dec(pst.DecIn());
    ser.dec(ser.rxcheck());
}

static const char* const kNumbers =
    "42\n-17\r\n1_000\n4294967295\n12-3\nx-5\n-\n\n"
    "$1F\nff\n0x10\nFFFFFFFF\n101\n2 1\n"
    "hello world\nabcdefgh\r\nlast";

static void PstIn() {
    for (int i = 0; i < 8; i++) {
        pst.Dec(pst.DecIn());
        pst.Char(',');
    }
    pst.NewLine();
    for (int i = 0; i < 4; i++) {
        pst.Hex(pst.HexIn(), 8);
        pst.Char(',');
    }
    pst.Dec(pst.BinIn());
    pst.Char(',');
    pst.Dec(pst.BinIn());
    pst.NewLine();
    pst.StrIn(ADDR(buf));
    ShowBuf();
    buf[5] = 'X';
    pst.StrInMax(ADDR(buf), 0);  // reads nothing, stores the terminator
    ShowBuf();
    pst.StrInMax(ADDR(buf), 3);
    ShowBuf();
    pst.StrInMax(ADDR(buf), 3);
    ShowBuf();
    pst.StrInMax(ADDR(buf), 3);  // the rest of the line
    ShowBuf();
    pst.StrIn(ADDR(buf));  // the end of input ends the last line
    ShowBuf();
    pst.Dec(pst.DecIn());  // nothing left: the program ends
    pst.Str(S("never"));
}

static void PlusIn() {
    plus.start(31, 30, 0, 9600);
    plus.dec(plus.GetDec());
    plus.tx(',');
    plus.dec(plus.GetHex());
    plus.tx(',');
    plus.dec(plus.GetBin());
    plus.tx(',');
    plus.GetStr(ADDR(buf));
    ShowBuf();
    plus.dec(plus.rx());
    plus.dec(plus.GetDec());
    plus.str(S("never"));
}

static void Counting() {
    pst.Dec(pst.RxCount());  // "ab", one 13, "cd"
    pst.Char(',');
    pst.Dec(pst.CharIn());
    pst.Char(',');
    pst.Dec(pst.RxCount());
    pst.RxFlush();
    pst.Char(',');
    pst.Dec(pst.RxCount());
    pst.Char(',');
    pst.Dec(ser.rxcheck());
    ser.rxflush();
    pst.Str(S("|end"));
}

// ---------------------------------------------------------------------------
// Cogs: a started stand-in holds the lowest free cog.

static std::atomic<bool> release_workers{false};

static long Worker() {
    while (!release_workers) waitcnt(cnt + 8000);
    return 0;
}

static long StartWorker() { return cognew([] { Worker(); }, 0); }

static void Say(const char* what, long value) {
    pst.Str(S(what));
    pst.Dec(value);
    pst.Char(' ');
}

static void Cogs() {
    Say("fds", ser.start(31, 30, 0, 115200));  // cog 1
    Say("again", ser.start(31, 30, 0, 115200));  // stops first: cog 1 again
    Say("cognew", StartWorker());                // 2
    Say("pst", pst.Start(115200));               // cog 3
    ser.stop();
    Say("cognew", StartWorker());  // 1, freed by stop
    pst.Stop();
    pst.Stop();  // stopped already: nothing
    Say("cognew", StartWorker());  // 3
    release_workers = true;
    spin_host::WaitCogs();
    pst.NewLine();

    // seven cogs busy: start gives 0, cognew -1
    FullDuplexSerial_Class more[7];
    for (FullDuplexSerial_Class& m : more) Say("", m.start(0, 1, 0, 9600));
    Say("eighth", ser.start(31, 30, 0, 115200));
    Say("cognew", StartWorker());
    more[3].stop();
    Say("after stop", pst.Start(115200));  // cog 4 again
    pst.NewLine();

    // WaitCogs does not wait for held cogs (it would never return here)
    spin_host::WaitCogs();
    Say("held", 7);

    // cogstop of a held cog frees it; coginit over a held cog runs there
    cogstop(5);
    Say("cognew", StartWorker());  // 5 (the workers end at once now)
    Say("coginit", coginit(6, [] { Worker(); }, 0));
    spin_host::WaitCogs();
    for (FullDuplexSerial_Class& m : more) m.stop();
    pst.Stop();
    Say("cognew", StartWorker());  // all free again: 1
    spin_host::WaitCogs();
    Say("reserve", spin_host::ReserveCog());  // 1
    Say("cognew", StartWorker());              // 2
    spin_host::ReleaseCog(1);
    Say("cognew", StartWorker());  // 1
    spin_host::WaitCogs();
    pst.NewLine();
}

// ---------------------------------------------------------------------------
// The harness.

// PREFIX: a pipe; only the first want.size() bytes of the output are read,
// then the pipe is closed and the child ends by SIGPIPE.
enum Feed { PIPE_AND_FILE, PIPE_ONLY, CLOSED, PREFIX };

struct Case {
    const char* name;
    void (*run)();
    std::string input;
    std::string want;
    Feed feed;
    const char* prompt;  // once this much output has shown, `later` is sent
    std::string later;
};

static const Case kCases[] = {
    {"fds output", FdsOutput, "",
     "Hi\na\n\nb\nc\n0 -5 -2147483648 2147483647 -1\n001F FFFFFFFF 78 F0000000F\n"
     "0101 111 10000000000000000000000000000000 \t\n",
     PIPE_AND_FILE, nullptr, ""},
    {"pst output", PstOutput, "",
     "Dec -2147483648 1234567890\n\n 400000004  0000011000000000000000000000000000000110\n***\t\b\a\n",
     PIPE_AND_FILE, nullptr, ""},
    // The chip's answers (each driver run on the chip with these calls).
    {"fds numbers", FdsChip, "",
     "-2147483648 -2147483647 -1 0 1 -10 1000000000 -1000000000 2147483647\n"
     " 8 12345678 800000008 800000008000000080000000800000008 80000000 FFFFFFFF \n"
     " 1 0101 00000000000000000000000000000101 100000000000000000000000000000001 "
     "10000000000000000000000000000000\n",
     PIPE_AND_FILE, nullptr, ""},
    {"first fds numbers", FirstChip, "",
     "-0 -2147483647 -1 0 1 -10 1000000000 -1000000000 2147483647\n"
     " 8 12345678 800000008 800000008000000080000000800000008 80000000 FFFFFFFF \n"
     " 1 0101 00000000000000000000000000000101 100000000000000000000000000000001 "
     "10000000000000000000000000000000\n",
     PIPE_AND_FILE, nullptr, ""},
    {"plus numbers", PlusChip, "",
     "-0 -2147483647 -1 0 1 -10 1000000000 -1000000000 2147483647\n"
     " 8 12345678 800000008 800000008000000080000000800000008 80000000 FFFFFFFF \n"
     " 1 0101 00000000000000000000000000000101 100000000000000000000000000000001 "
     "10000000000000000000000000000000\n",
     PIPE_AND_FILE, nullptr, ""},
    {"pst numbers", PstChip, "",
     "-2147483648 -2147483647 -1 0 1 -10 1000000000 -1000000000 2147483647\n"
     " 8 12345678 800000008 800000008000000080000000800000008 80000000 FFFFFFFF \n"
     " 1 0101 00000000000000000000000000000101 100000000000000000000000000000001 "
     "10000000000000000000000000000000\n",
     PIPE_AND_FILE, nullptr, ""},
    {"fds hex -1", FdsHexNegative, "", "H-1:2345678023456780234567802345678023456780", PREFIX,
     nullptr, ""},
    {"pst bin -1", PstBinNegative, "",
     "B-1:000000000000000000000000000010100000000000000000000000000000101000000000", PREFIX,
     nullptr, ""},
    {"pst terminal", PstTerminal, "",
     "\x1b[2J\x1b[H\x1b[H\x1b[5;4H\x1b[4G\x1b[5d\x1b[D\x1b[D\x1b[C\x1b[A\x1b[B\x1b[K\x1b[J\x1b[1;1H\n",
     PIPE_AND_FILE, nullptr, ""},
    {"fds rx", FdsRx, "ab\r\ncd\n\re", "97,98,13,99,100,13,13,101,-1-1|end", PIPE_AND_FILE, nullptr, ""},
    {"rx at end", RxAtEnd, "x", "120", PIPE_AND_FILE, nullptr, ""},
    {"rx at end in a cog", RxAtEndInCog, "q", "113 main goes on", PIPE_AND_FILE, nullptr, ""},
    {"empty input", RxAtEnd, "", "", PIPE_AND_FILE, nullptr, ""},
    {"closed input", ClosedInput, "", "-1", CLOSED, nullptr, ""},
    {"dialogue", Dialogue, "", "-1-1 ready? 122 Name? [Bob] Age? -7-1", PIPE_ONLY, " ready? ",
     "zBob\n-7\n"},
    {"pst in", PstIn, kNumbers,
     "42,-17,1000,-1,123,-5,0,0,\n0000001F,000000FF,00000010,FFFFFFFF,5,1\n"
     "[hello world][][abc][def][gh][last]",
     PIPE_AND_FILE, nullptr, ""},
    {"plus in", PlusIn, "12\r\nA\n11\nxyz\n!", "12,10,3,[xyz]33", PIPE_AND_FILE, nullptr, ""},
    {"counting", Counting, "ab\r\ncd", "5,97,4,0,-1|end", PIPE_AND_FILE, nullptr, ""},
    {"cogs", Cogs, "",
     "fds2 again2 cognew2 pst4 cognew1 cognew3 \n"
     "2 3 4 5 6 7 8 eighth0 cognew-1 after stop5 \n"
     "held7 cognew5 coginit6 cognew1 reserve1 cognew2 cognew1 \n",
     PIPE_AND_FILE, nullptr, ""},
};

// The text with control bytes as \xNN, for the failure message.
static std::string Escaped(const std::string& s) {
    std::string e;
    for (unsigned char ch : s) {
        if (ch >= 32 && ch < 127 && ch != '\\') {
            e += static_cast<char>(ch);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", ch);
            e += hex;
        }
    }
    return e;
}

static void WriteAll(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        ssize_t n = write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Reads the child's output until it ends, or (prompt) until it holds prompt,
// or until it holds `most` bytes (then it is cut there).
static void ReadOutput(int fd, std::string& got, const char* prompt,
                       std::size_t most = std::string::npos) {
    char chunk[4096];
    while ((!prompt || got.find(prompt) == std::string::npos) && got.size() < most) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) return;
        got.append(chunk, static_cast<std::size_t>(n));
    }
    if (got.size() > most) got.resize(most);
}

// Runs the case in a child; false with a message when the output or status differ.
static bool RunCase(const Case& c, bool from_file) {
    int out[2], in[2] = {-1, -1};
    if (pipe(out) != 0) return false;
    if (from_file) {
        char path[] = "/tmp/spinxlat_console_XXXXXX";
        in[0] = mkstemp(path);
        if (in[0] < 0) return false;
        unlink(path);
        WriteAll(in[0], c.input);
        lseek(in[0], 0, SEEK_SET);
    } else if (c.feed != CLOSED) {
        if (pipe(in) != 0) return false;
        WriteAll(in[1], c.input);  // small: fits in the pipe before the child reads
    }
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        alarm(60);  // a case that hangs fails instead of stopping the suite
        if (c.feed == PREFIX) std::signal(SIGPIPE, SIG_DFL);
        if (in[0] >= 0) dup2(in[0], STDIN_FILENO);
        else close(STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0) close(fd);
        c.run();
        std::fflush(stdout);
        _exit(0);
    }
    close(out[1]);
    if (in[0] >= 0) close(in[0]);
    std::string got;
    if (c.prompt) {
        ReadOutput(out[0], got, c.prompt);
        WriteAll(in[1], c.later);
    }
    if (in[1] >= 0) close(in[1]);
    ReadOutput(out[0], got, nullptr, c.feed == PREFIX ? c.want.size() : std::string::npos);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    bool ended = c.feed == PREFIX ? WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE
                                  : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    bool ok = ended && got == c.want;
    if (!ok) {
        std::printf("FAIL %s (%s): status %d\n  got  \"%s\"\n  want \"%s\"\n", c.name,
                    from_file ? "file" : c.feed == CLOSED ? "closed" : "pipe", status,
                    Escaped(got).c_str(), Escaped(c.want).c_str());
    }
    return ok;
}

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    int passed = 0, failed = 0;
    for (const Case& c : kCases) {
        (RunCase(c, false) ? passed : failed)++;
        if (c.feed == PIPE_AND_FILE) (RunCase(c, true) ? passed : failed)++;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
