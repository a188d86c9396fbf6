// Generator of large synthetic Spin objects for the benchmark: spingen LINES
// [FILE]. Writes exactly LINES lines (to FILE, or standard output) built from
// repeated chunks of a CON block, a VAR block, a DAT block and seven methods,
// every name unique, so the number of symbols grows with the size: about one
// declared name for every five lines. Statements use constants, variables, DAT labels,
// locals and calls to other methods, and loops, conditions and case arms, so that
// every pass and the symbol lookups get their share of the work. Deterministic.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Gen {
    std::FILE* out;
    long limit;
    long lines = 0;
    long con = 0, var = 0, dat = 0, method = 0;

    bool Line(const std::string& text) {
        if (lines >= limit) return false;
        std::fputs(text.c_str(), out);
        std::fputc('\n', out);
        ++lines;
        return true;
    }
};

std::string N(const char* prefix, long n) { return prefix + std::to_string(n); }

void ConBlock(Gen& g) {
    g.Line("CON");
    for (int i = 0; i < 10; ++i, ++g.con) {
        long n = g.con;
        switch (i % 5) {
            case 0: g.Line("  " + N("C", n) + " = " + std::to_string(n * 3 + 1)); break;
            case 1: g.Line("  " + N("C", n) + " = $" + std::to_string(1000 + n % 9000) + "_FF"); break;
            case 2: g.Line("  " + N("C", n) + " = %1010_" + (n % 2 ? "0110" : "1001") + " ' mask"); break;
            case 3: g.Line("  " + N("C", n) + " = " + N("C", n - 1) + " + " + N("C", n - 3) + " * 2"); break;
            default: g.Line("  " + N("C", n) + " = (" + N("C", n - 2) + " << 2) | 1"); break;
        }
    }
    g.Line("");
}

void VarBlock(Gen& g) {
    g.Line("VAR");
    static const char* const kTypes[] = {"long", "word", "byte"};
    for (int i = 0; i < 10; ++i, ++g.var) {
        std::string decl = std::string("  ") + kTypes[i % 3] + " " + N("v", g.var);
        if (i % 4 == 3) decl += "[" + std::to_string(4 + i) + "]";
        g.Line(decl);
    }
    g.Line("");
}

void DatBlock(Gen& g) {
    g.Line("DAT");
    for (int i = 0; i < 12; ++i, ++g.dat) {
        long n = g.dat;
        switch (i % 4) {
            case 0: g.Line(N("d", n) + "  long  1, 2, " + std::to_string(n) + ", 4[3]"); break;
            case 1: g.Line(N("d", n) + "  byte  \"text " + std::to_string(n) + "\", 13, 10, 0"); break;
            case 2: g.Line(N("d", n) + "  word  $FFFF, %1010, " + N("C", (n * 7) % (g.con ? g.con : 1))); break;
            default: g.Line("        long  " + std::to_string(n) + ", -" + std::to_string(n)); break;
        }
    }
    g.Line("");
}

void Method(Gen& g) {
    long m = g.method++;
    long c = m % (g.con ? g.con : 1), v = (m * 3) % (g.var ? g.var : 1), d = (m * 5) % (g.dat ? g.dat : 1);
    std::string C = N("C", c), V = N("v", v), D = N("d", d - d % 4);
    const char* kind = m % 3 == 2 ? "PRI" : "PUB";
    g.Line(std::string(kind) + " " + N("m", m) + "(a, b) : r | t, u[4], " + N("l", m));
    g.Line("  ' method " + std::to_string(m));
    g.Line("  t := a + " + C + " * b - " + V);
    g.Line("  " + N("l", m) + " := " + D + " + long[@" + D + "][1]");
    g.Line("  repeat t from 0 to " + C + " step 2");
    g.Line("    u[t & 3] += t << 1");
    g.Line("    if t > b");
    g.Line("      quit");
    g.Line("  case a");
    g.Line("    0: r := t");
    g.Line("    1..5:");
    g.Line("      r := (u[1] - b) ^ " + N("l", m));
    g.Line("    other:");
    g.Line(m > 0 ? "      r := " + N("m", m - 1) + "(t, b)" : "      r := t");
    g.Line("  repeat while r < 100");
    g.Line("    r++");
    g.Line("  " + V + " := r #> 0 <# " + C);
    g.Line("  return r");
    g.Line("");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::atol(argv[1]) <= 0) {
        std::fputs("usage: spingen LINES [FILE]\n", stderr);
        return 2;
    }
    Gen g;
    g.limit = std::atol(argv[1]);
    g.out = argc == 3 ? std::fopen(argv[2], "w") : stdout;
    if (!g.out) {
        std::perror(argv[2]);
        return 1;
    }
    while (g.lines < g.limit) {
        ConBlock(g);
        VarBlock(g);
        DatBlock(g);
        for (int i = 0; i < 7; ++i) Method(g);
    }
    bool ok = std::fflush(g.out) == 0 && !std::ferror(g.out);
    if (g.out != stdout) ok = std::fclose(g.out) == 0 && ok;
    return ok ? 0 : 1;
}
