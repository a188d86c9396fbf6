{{ The console holds the lowest free cog while started, as its driver does on
   the chip; Spin cogs started after it take the next ones. }}
OBJ
  pst : "Parallax Serial Terminal"

VAR
  long s1[32], s2[32], s3[32]
  long release

PUB main | console, a, b, c
  console := pst.Start(115200) - 1
  a := cognew(hold, @s1)
  b := cognew(hold, @s2)
  pst.Str(string("console "))
  pst.Dec(console)
  pst.Str(string(", cogs "))
  pst.Dec(a)
  pst.Char(",")
  pst.Dec(b)
  pst.NewLine
  pst.Stop
  c := cognew(hold, @s3)
  console := pst.Start(115200) - 1
  pst.Str(string("after stop: cog "))
  pst.Dec(c)
  pst.Str(string(", console "))
  pst.Dec(console)
  pst.NewLine
  release := 1

PRI hold
  repeat until release
    waitcnt(cnt + clkfreq / 1000)
