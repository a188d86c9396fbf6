' cognew of a Spin method that waits with waitcnt and reads cnt; the main
' cog's own waitcnt; register bits and fields; locks.
VAR
  long stacks[8 * 16]
  long waiters
  long stack[32]
  long started, finished, cogno

PUB start(ms)
  result := cognew(worker(clkfreq / 1000 * ms), @stack)

PRI worker(ticks)
  cogno := cogid
  started := cnt
  waitcnt(started + ticks)
  finished := cnt

PUB elapsed
  result := (finished - started) ~> 0

PUB workercog
  result := cogno

PUB pause(ms) | t
  t := cnt
  waitcnt(t + clkfreq / 1000 * ms)
  result := (cnt - t) ~> 0

PUB pins
  dira[7..0] := $FF
  outa[7..0] := %1010_0101
  outa[3] := 1
  result := outa[7..0]

PUB reversedfield
  outa := 0
  outa[0..7] := 1
  result := outa

PUB bit(n)
  outa := 0
  outa[n] := 1
  result := outa

PUB locks | id
  id := locknew
  result := lockset(id)
  result := result * 10 + lockset(id)
  lockclr(id)
  result := result * 10 + lockset(id)
  lockret(id)

PRI waitforpin
  ' waits until the host program raises input pin 0
  waitpeq(|<0, |<0, 0)

PUB startall | i
  ' seven cogs wait on a pin, so none is free for the eighth start; this
  ' cog stops driving the pins first
  dira := 0
  repeat i from 0 to 7
    result := result * 10 + (cognew(waitforpin, @stacks[i * 16]) + 1)

PUB startat(id)
  result := coginit(id, waitforpin, @stack)

PUB stop(id)
  cogstop(id)

PUB me
  return cogid
