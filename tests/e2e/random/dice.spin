' The random operators ?x and x? with the chip's generator, on a long, an
' array element, a byte, a memory view and the read-only cnt.
VAR
  long seed, pool[3]
  byte small

PUB setseed(s)
  seed := s

PUB forward
  return ?seed

PUB backward
  return seed?

PUB current
  return seed

PUB steps(s, n)
  seed := s
  repeat n
    ?seed
  return seed

PUB roundtrip(s) | x
  x := s
  ?x
  ?x
  x?
  x?
  return x

PUB inarray
  pool[1] := 2
  pool[2] := ?pool[1]
  return pool[1]

PUB onbyte
  small := 0
  ?small
  return small

PUB throughview
  seed := 2
  return long[@seed]?

PUB clockseed
  return ?cnt
