{{ An abort that no trap catches ends the method it reaches as a return does,
   as on the chip: cog 0's first method stops cog 0, and the other cogs run
   on; a cog started on a method that aborts stops, and its cog is free again.
   stdout holds what the chip printed for this program (recorded from the
   chip's ROM interpreter: its serial output, line ends aside). }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  ser : "FullDuplexSerial"

VAR
  long stack[64], stack2[64], flag, count, ticks

PUB main
  ser.start(31, 30, 0, 115200)
  ser.str(string("start", 13))
  show(string("watcher's cog"), cognew(watcher, @stack))
  show(string("aborter's cog"), cognew(aborter, @stack2))
  waitcnt(cnt + clkfreq / 50)
  show(string("count after the aborter"), count)
  show(string("its cog again"), cognew(brief, @stack2))
  waitcnt(cnt + clkfreq / 50)
  show(string("ticks"), ticks)
  ser.str(string("cog 0 aborts", 13))
  dira[30] := 0
  flag := 1
  deep(3)
  ser.str(string("not reached", 13))

PRI deep(n)
  if n == 0
    abort 7
  deep(n - 1)
  flag := 5

PRI aborter
  count := 100
  abort 5
  count := 200

PRI brief
  ticks++

PRI watcher
  repeat until flag
  waitcnt(cnt + clkfreq / 20)
  show(string("watcher: flag"), flag)
  show(string("watcher: count"), count)
  ser.str(string("end", 13))

PRI show(label, value)
  ser.str(label)
  ser.str(string(": "))
  ser.dec(value)
  ser.tx(13)
