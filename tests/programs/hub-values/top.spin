{{ Values as the chip computes them, on any host: 32-bit longs that wrap,
   literals with bit 31 set, hub addresses that fit in a word, the clock
   setting in long[0] and byte[4], the ROM tables, and a local's address in a
   cog started by cognew. Every line prints a label and a value; stdout holds
   what the chip printed for this program (its serial output, line ends aside). }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000
  NEGSIGN = $8000_0000
  SEVEN = $FFFF_FFF9
  BIG = 4_000_000_000

OBJ
  pst : "Parallax Serial Terminal"

VAR
  long stack[48]
  long done, seen
  word held

DAT
  negs  long $8000_0000, %1111_1111_1111_1111_1111_1111_1111_1111
  name  byte "ab", 0

PUB main | p, f, c, m
  pst.Start(115200)
  show(string("posx + 1"), posx + 1)
  show(string("$1234_5678 * $9ABC"), $1234_5678 * $9ABC)
  show(string("3 << 30"), 3 << 30)
  show(string("$8000_0000 < 0"), $8000_0000 < 0)
  show(string("$8000_0001 / 3"), $8000_0001 / 3)
  show(string("$FFFF_FFF9 // 4"), $FFFF_FFF9 // 4)
  show(string("%%2000_0000_0000_0000 < 0"), %%2000_0000_0000_0000 < 0)
  show(string("3_000_000_000 > 0"), 3_000_000_000 > 0)
  show(string("NEGSIGN < 0"), NEGSIGN < 0)
  show(string("SEVEN // 4"), SEVEN // 4)
  show(string("BIG / 1000"), BIG / 1000)
  show(string("negs[0] < 0"), negs[0] < 0)
  show(string("negs[1]"), negs[1])
  held := @name
  show(string("strsize(held)"), strsize(held))
  show(string("byte[held][1]"), byte[held][1])
  show(string("strsize(@s) of an address"), lengthat(string("xy")))
  p := string("x2")
  byte[p] := "4"
  pst.Str(string("byte[p] := "))
  pst.Str(p)
  pst.NewLine
  show(string("long[0] == clkfreq"), long[0] == clkfreq)
  show(string("long[0]"), long[0])
  show(string("byte[4]"), byte[4])
  clkset($6F, 40_000_000)
  f := long[0]
  c := clkfreq
  m := clkmode
  clkset($6F, 80_000_000)
  show(string("after clkset long[0]"), f)
  show(string("after clkset clkfreq"), c)
  show(string("after clkset clkmode"), m)
  show(string("word[$C000][1]"), word[$C000][1])
  show(string("word[$D000][3]"), word[$D000][3])
  show(string("word[$E000][1024]"), word[$E000][1024])
  show(string("word[$E000][2048]"), word[$E000][2048])
  cognew(worker(5), @stack)
  repeat until done
  show(string("a cog's local through @"), seen)

PRI show(label, value)
  pst.Str(label)
  pst.Str(string(": "))
  pst.Dec(value)
  pst.NewLine

PRI lengthat(s)
  ' The bytes of the long s itself, up to its first zero byte: s holds an
  ' address of two bytes, above $FF and below $1_0000.
  return strsize(@s)

PRI worker(v) | local
  local := v
  addto(@local, 37)
  seen := local
  done := -1

PRI addto(p, n)
  long[p] += n
