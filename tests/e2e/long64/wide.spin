' Arithmetic that leaves 32 bits: the generated code computes on long, which
' is 64-bit on LP64 hosts and 32-bit with g++ -m32, where it wraps as Spin's
' does.
PUB addone(a)
  return a + 1

PUB shiftone(n)
  ' the literal 1 is a C++ int, so this shift is 32-bit in both modes
  return 1 << n

PUB shift(a, n)
  return a << n

PUB square(a)
  return a * a

PUB allones | x
  x := $FFFF_FFFF
  if x == -1
    return 1
  return 0

PUB wrapped(a)
  ' a runtime operator takes the low 32 bits, in both modes
  return (a + 1) ~> 0

PUB datvalue(i)
  return pattern[i]

DAT
  pattern long $FFFF_FFFF, $8000_0000
