' Arithmetic that leaves 32 bits wraps as on the chip, on every host: longs
' are 32 bits in the generated code, and literals with bit 31 set are the
' chip's negative values.
PUB addone(a)
  return a + 1

PUB shiftone(n)
  return 1 << n

PUB shift(a, n)
  return a << n

PUB square(a)
  return a * a

PUB product(a, b)
  return a * b

PUB allones | x
  x := $FFFF_FFFF
  if x == -1
    return 1
  return 0

PUB wrapped(a)
  return (a + 1) ~> 0

PUB datvalue(i)
  return pattern[i]

PUB signbit
  return $8000_0000 < 0

PUB third(a)
  return a / 3

PUB quarter(a)
  return a // 4

PUB literals
  ' the literals' own quotients: $8000_0001 / 3 and $FFFF_FFF9 // 4
  return $8000_0001 / 3 + $FFFF_FFF9 // 4

PUB decimal
  return 4_000_000_000 < 0

PUB negated(a)
  return -a

DAT
  pattern long $FFFF_FFFF, $8000_0000
