#!/usr/bin/env python3
"""Random Spin statements, with the chip's values recorded once.

    generate.py spin DIR [SEED]
                              writes DIR/statements.spin (the object under test),
                              DIR/top.spin and DIR/printer.spin: a program that
                              prints every case's value on serial pin 30, for a
                              run on the chip (or its simulator with the chip's
                              ROM interpreter); with the test's seed also the
                              statements.spin beside this script, with another
                              seed (a search for new differences) only DIR's;
    generate.py driver FILE   writes driver.cpp beside this script from FILE,
                              the values that run printed, one a line.

The cases are deterministic (a fixed seed): each method sets every variable
from its two parameters, runs a few random statements over them and returns a
weighted sum of all of them, so that a difference anywhere shows. A table of
methods beside them takes every assignment operator inside an expression on a
long, a byte and a word view, and with a blank before "=". The
statements take every assignment operator (with and without a blank before
"="), the write-back operators before and after their places, byte, word and
long places, views and memory access with masked indexes, lookups, traps of an
aborting method, case labels with ranges, if/ifnot/elseif, and repeat forms
with next and quit; loops are bounded by construction and every index stays
inside its variable.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 25
METHODS = 60
ARGS = [(3, -7), (-1, 12)]

LONGS = ["g0", "g1", "g2", "l0", "l1"]
BINARY = ["+", "-", "*", "**", "/", "//", "#>", "<#", "&", "|", "^", "<<", ">>", "~>", "->", "<-", "><",
          "<", ">", "<>", "==", "=<", "=>", "and", "or"]
UNARY = ["-", "!", "||", "|<", ">|", "^^", "not "]
ASSIGN = [":=", "+=", "-=", "*=", "**=", "/=", "//=", "#>=", "<#=", "&=", "|=", "^=", "<<=", ">>=", "~>=",
          "->=", "<-=", "><=", "<=", ">=", "===", "<>=", "=<=", "=>=", "and=", "or="]
WRITEBACK_PRE = ["++", "--", "?", "~", "~~", "-", "!", "||", "|<", ">|", "^^", "not "]
WRITEBACK_POST = ["++", "--", "?", "~", "~~"]


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)

    def pick(self, items):
        return self.r.choice(items)

    def literal(self):
        return self.pick(["0", "1", "2", "3", "5", "-1", "-4", "31", "100", "$7FFF_FFFF", "$8000_0000",
                          "$FF", "%1010", "-250"])

    def index(self, mask, depth):
        return "(%s) & %d" % (self.expr(depth + 1), mask) if self.r.random() < 0.4 else str(self.r.randrange(mask + 1))

    def place(self, depth, narrow=True):
        """A place an assignment or a write-back operator can take."""
        k = self.r.randrange(10 if narrow else 3)
        if k == 0 or not narrow and k == 1:
            return self.pick(LONGS)
        if k == 1 or not narrow:
            return "arr[%s]" % self.index(3, depth)
        if k == 2:
            return "bt[%s]" % self.index(3, depth)
        if k == 3:
            return "wd[%s]" % self.index(1, depth)
        if k == 4:
            return "%s.byte[%s]" % (self.pick(["g0", "g1"]), self.index(3, depth))
        if k == 5:
            return "%s.word[%s]" % (self.pick(["g1", "g2"]), self.index(1, depth))
        if k == 6:
            return "byte[@arr][%s]" % self.index(15, depth)
        if k == 7:
            return "long[@arr][%s]" % self.index(3, depth)
        if k == 8:
            return "word[@g2][%s]" % self.index(1, depth)
        return self.pick(LONGS)

    def assign_op(self):
        op = self.pick(ASSIGN)
        if op != ":=" and op != "===" and self.r.random() < 0.2:
            op = op[:-1] + " ="  # "x + = 1", "x and = y": the reference compiler joins them
        return op

    def expr(self, depth=0):
        if depth > 2:
            return self.pick([self.literal(), self.pick(LONGS), "p", "q"])
        k = self.r.randrange(16)
        if k <= 2:
            return self.pick([self.literal(), "p", "q"])
        if k <= 4:
            return self.place(depth + 1)
        if k <= 7:
            return self.binary(depth)
        if k == 8:
            return "%s%s" % (self.pick(UNARY), self.operand(depth + 1))
        if k == 9:
            return "(%s %s %s)" % (self.place(depth + 1), self.assign_op(), self.expr(depth + 1))
        if k == 10:
            if self.r.random() < 0.5:
                return "%s%s" % (self.pick(WRITEBACK_PRE[:5]), self.place(depth + 1))
            return "%s%s" % (self.place(depth + 1), self.pick(WRITEBACK_POST))
        if k == 11:
            return "\\m(%s)" % self.expr(depth + 1)
        if k == 12:
            items = ", ".join(self.expr(depth + 1) for _ in range(3))
            return "%s(%s: %s)" % (self.pick(["lookup", "lookupz", "lookdown", "lookdownz"]),
                                   self.expr(depth + 1), items)
        if k == 13:
            return "lookdown(%s: -3..0, %s, 9..5)" % (self.expr(depth + 1), self.expr(depth + 1))
        return "(%s)" % self.expr(depth + 1)

    def binary(self, depth):
        # Operands that make the C++ compiler warn are left out: the same text on
        # both sides of an operator (p == p) and a literal or a shift beside
        # "and"/"or" (x && 5, x << 2 && y).
        op = self.pick(BINARY)
        while True:
            a, b = self.expr(depth + 1), self.expr(depth + 1)
            logical = op in ("and", "or")
            if a != b and not (logical and (self.simple_literal(a) or self.simple_literal(b) or "<<" in a + b)):
                return "%s %s %s" % (a, op, b)

    @staticmethod
    def simple_literal(e):
        return e.lstrip("-").replace("_", "").replace("$", "").replace("%", "").isalnum() and e not in LONGS + ["p", "q"]

    def operand(self, depth):
        e = self.expr(depth)
        return e if e.replace("_", "").replace("$", "").isalnum() else "(%s)" % e

    def statement(self, indent, depth=0):
        pad = "  " * indent
        k = self.r.randrange(15 if depth < 1 else 7)
        if k <= 2:
            return [pad + "%s %s %s" % (self.place(0), self.assign_op(), self.expr())]
        if k == 3:
            if self.r.random() < 0.5:
                return [pad + "%s%s" % (self.pick(WRITEBACK_PRE), self.place(0))]
            return [pad + "%s%s" % (self.place(0), self.pick(WRITEBACK_POST))]
        if k == 4:
            return [pad + "\\m(%s)" % self.expr()]
        if k == 5:
            fill = self.pick(["bytefill(@arr + ((%s) & 3), %s, (%s) & 3)",
                              "bytemove(@arr + ((%s) & 3), @g0, ((%s) & 3) + ((%s) & 1))",
                              "longfill(@arr + ((%s) & 1) * 4, %s, ((%s) & 1) + 1)"])
            return [pad + fill % (self.expr(1), self.expr(1), self.expr(1))]
        if k == 6:
            return [pad + "%s := %s" % (self.place(0), self.expr())]
        if k == 7:
            lines = [pad + "if %s" % self.expr()] + self.statement(indent + 1, depth + 1)
            if self.r.random() < 0.5:
                lines += [pad + "else"] + self.statement(indent + 1, depth + 1)
            return lines
        if k == 8:
            # The value is a long: the C++ compiler warns of labels outside a byte's range.
            lines = [pad + "case %s" % self.pick(LONGS + ["p", "q"] + ["(%s) + 1" % self.expr()])]
            for label in self.r.sample(["-3..0", "1, 2", "5..3", "-1", "$8000_0000", "7, -8..-5"], 3):
                lines += [pad + "  %s:" % label] + self.statement(indent + 2, depth + 1)
            lines += [pad + "  other:"] + self.statement(indent + 2, depth + 1)
            return lines
        if k == 9:
            return [pad + "repeat (%s) & 3" % self.expr()] + self.statement(indent + 1, depth + 1)
        if k == 10:
            step = self.pick(["", " step 2", " step ((%s) & 1) + 1" % self.expr(1)])
            return ([pad + "repeat i from %s to (%s) & 3%s" % (self.pick(["0", "1"]), self.expr(1), step)] +
                    self.statement(indent + 1, depth + 1))
        if k == 11:
            return [pad + "repeat while (%s) and i++ < 3" % self.expr()] + self.statement(indent + 1, depth + 1)
        if k == 12:
            return ([pad + "repeat"] + self.statement(indent + 1, depth + 1) +
                    [pad + "while (%s) and i++ < 3" % self.expr()])
        if k == 13:
            word = self.pick(["next", "quit"])
            return ([pad + "repeat (%s) & 3" % self.expr(), pad + "  if %s" % self.expr(), pad + "    " + word] +
                    self.statement(indent + 1, depth + 1))
        lines = [pad + "ifnot %s" % self.expr()] + self.statement(indent + 1, depth + 1)
        lines += [pad + "elseif %s" % self.expr()] + self.statement(indent + 1, depth + 1)
        return lines


# Every assignment operator inside an expression, on a long, a byte and a word
# view, and with a blank before "=" where the reference compiler joins it.
TARGETS = ["l0", "bt[1]", "g1.word[1]"]


def table_cases():
    cases = []
    for op in ASSIGN:
        for target in TARGETS:
            cases.append((target, op))
        if op not in (":=", "==="):
            cases.append(("l0", op[:-1] + " ="))
    return cases


SUM = ("g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + "
       "bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53")


def spin_object(seed=SEED):
    g = Gen(seed)
    out = ["' Random statements (generate.py); the values the chip gives are in driver.cpp.",
           "VAR", "  long g0, g1, g2, arr[4]", "  word wd[2]", "  byte bt[4]", "",
           "PUB m(v)", "  ' aborts with an odd value, else gives three times it", "  if v & 1", "    abort v",
           "  return v * 3", ""]
    for k in range(METHODS):
        out.append("PUB r%d(p, q) | l0, l1, i" % k)
        out += ["  g0 := p", "  g1 := q", "  g2 := p ^ q", "  arr[0] := p", "  arr[1] := q", "  arr[2] := -p",
                "  arr[3] := 5", "  wd[0] := p", "  wd[1] := q", "  bt[0] := p", "  bt[1] := q", "  bt[2] := 7",
                "  bt[3] := -q", "  l0 := q - p", "  l1 := 3", "  i := 0"]
        for _ in range(g.r.randrange(3, 7)):
            out += g.statement(1)
        out += ["  return " + SUM, ""]
    for k, (target, op) in enumerate(table_cases()):
        out += ["PUB a%d(p, q) | l0, l1" % k, "  l0 := p", "  g1 := p", "  bt[1] := p",
                "  l1 := (%s %s q) + 1" % (target, op), "  return (l1 * 1000 + %s) * 3 + l0" % target, ""]
    return "\n".join(out) + "\n"


PRINTER = """' Prints decimal numbers on pin 30 at 19200 baud, 8N1, one a line.
CON
  BITTIME = 80_000_000 / 19200
PUB start
  outa[30] := 1
  dira[30] := 1
  waitcnt(cnt + 100000)
PUB tx(c) | t
  c := (c | $100) << 1
  t := cnt
  repeat 10
    outa[30] := c
    c >>= 1
    waitcnt(t += BITTIME)
PUB num(v) | d, s
  if v < 0
    tx("-")
  d := 1_000_000_000
  s := 0
  repeat 10
    if v / d or s or d == 1
      tx("0" + ||(v / d))
      v //= d
      s := 1
    d /= 10
  tx(13)
  tx(10)
"""


def top():
    out = ["CON", "  _clkmode = xtal1 + pll16x", "  _xinfreq = 5_000_000", "OBJ", '  pr : "printer"',
           '  s : "statements"', "PUB main", "  pr.start"]
    for name in names():
        for p, q in ARGS:
            out.append("  pr.num(s.%s(%d, %d))" % (name, p, q))
    return "\n".join(out) + "\n"


def names():
    return ["r%d" % k for k in range(METHODS)] + ["a%d" % k for k in range(len(table_cases()))]


def driver(values):
    want = iter(values)
    out = ["// Generated by generate.py: random statements, each method's value for two",
           "// argument pairs as the chip gives it (recorded once with the reference compiler",
           "// and the simulator running the chip's ROM interpreter, then written here).",
           '#include "spin.h"', '#include "statements.h"', '#include "check.h"', "", "int main() {",
           "    statements_Class& s = spin_host::New<statements_Class>();"]
    for name in names():
        for p, q in ARGS:
            out.append("    EXPECT(s.%s(%d, %d), %s);" % (name, p, q, next(want)))
    out += ["    return Summary();", "}"]
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in ("spin", "driver"):
        sys.exit(__doc__)
    if sys.argv[1] == "spin":
        d = sys.argv[2]
        seed = int(sys.argv[3]) if len(sys.argv) == 4 else SEED
        for name, text in (("statements.spin", spin_object(seed)), ("top.spin", top()), ("printer.spin", PRINTER)):
            with open(os.path.join(d, name), "w") as f:
                f.write(text)
        if seed == SEED:
            with open(os.path.join(HERE, "statements.spin"), "w") as f:
                f.write(spin_object())
        return
    with open(sys.argv[2]) as f:
        values = [line.strip() for line in f if line.strip()]
    if len(values) != len(names()) * len(ARGS):
        sys.exit("expected %d values, read %d" % (len(names()) * len(ARGS), len(values)))
    with open(os.path.join(HERE, "driver.cpp"), "w") as f:
        f.write(driver(values))


if __name__ == "__main__":
    main()
