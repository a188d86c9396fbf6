' A transmitter timed by Spin code, under the name of the published driver.
VAR
  long txpin, bitTime

PUB start(rxpin, tx_pin, mode, baudrate)
  txpin := tx_pin
  bitTime := clkfreq / baudrate
  outa[txpin] := 1
  dira[txpin] := 1
  return 1

PUB tx(b) | t
  b := (b | $100) << 1
  t := cnt
  repeat 10
    outa[txpin] := b & 1
    b >>= 1
    waitcnt(t += bitTime)

PUB str(p)
  repeat strsize(p)
    tx(byte[p++])

PUB dec(n) | d
  tx("#")
  d := 1_000_000
  repeat while d > 1 and n < d
    d /= 10
  repeat while d > 0
    tx("0" + n / d // 10)
    d /= 10
