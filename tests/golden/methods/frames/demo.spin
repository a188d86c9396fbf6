CON
  N = 2

VAR
  long rx_pin, tx_pin

PUB start(RxPin, TxPin) : OK
  longmove(@rx_pin, @rxpin, 2)
  OK := -1

PUB frame(a, b) | d0[N], k, buf[sio#SIZE]
  result := long[@a][1] + long[@result][2]
  d0[k] := k
  result += d0 + @buf
  result := @d0[k] + @@k

PUB viewed | x
  x := $1234
  return x.byte[1]

PUB indexed(a) | x
  x := a[1]
  repeat x from 0 to 1
    a += x
  return x

PUB plain(a) | x, list[4]
  list := a
  x := list + list[1]
  return list[x]

OBJ
  sio : "serial"
