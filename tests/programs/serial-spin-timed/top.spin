' A serial transmitter timed by Spin code alone (waitcnt) at 9600 baud on pin
' 30: the host's serial bridge reads the line and shows the bytes on standard
' output. The expected output is the chip's (recorded with the reference
' compiler and the simulator: BAUD=9600 run-on-chip top.spin), its 13s shown
' as line ends as the console shows them.
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000
  TXPIN = 30
  BAUD = 9600

VAR
  long bitTime

PUB main | i
  bitTime := clkfreq / BAUD
  outa[TXPIN] := 1
  dira[TXPIN] := 1
  str(string("Hello, pins!", 13))
  repeat i from 0 to 5
    dec(i * 37)
    tx(13)
  str(string("bye", 13))

PRI str(p)
  repeat strsize(p)
    tx(byte[p++])

PRI dec(n) | d
  d := 1_000
  repeat while d > 1 and n < d
    d /= 10
  repeat while d > 0
    tx("0" + n / d // 10)
    d /= 10

PRI tx(b) | t
  b := (b | $100) << 1
  t := cnt
  repeat 10
    outa[TXPIN] := b & 1
    b >>= 1
    waitcnt(t += bitTime)
