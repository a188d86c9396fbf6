{{
  Every Spin operator on values that fit in 32 bits, one method each, so
  that the driver picks the operands.
}}
CON
  TWELVE = 3 * 4

PUB add(a, b)
  return a + b

PUB sub(a, b)
  return a - b

PUB mul(a, b)
  return a * b

PUB divide(a, b)
  return a / b

PUB modulo(a, b)
  return a // b

PUB mulhigh(a, b)
  return a ** b

PUB shiftleft(a, n)
  return a << n

PUB shiftright(a, n)
  return a >> n

PUB shiftarith(a, n)
  return a ~> n

PUB rotright(a, n)
  return a -> n

PUB rotleft(a, n)
  return a <- n

PUB reverse(a, n)
  return a >< n

PUB andbits(a, b)
  return a & b

PUB orbits(a, b)
  return a | b

PUB xorbits(a, b)
  return a ^ b

PUB limitmin(a, b)
  return a #> b

PUB limitmax(a, b)
  return a <# b

PUB clamp(a)
  return a #> 0 <# 100

PUB negate(a)
  return -a

PUB bitnot(a)
  return !a

PUB absolute(a)
  return ||a

PUB squareroot(a)
  return ^^a

PUB decode(a)
  return |<a

PUB encode(a)
  return >|a

PUB signbyte(a)
  return ~a

PUB signword(a)
  return ~~a

PUB compare(a, b)
  if a < b
    result |= 1
  if a > b
    result |= 2
  if a == b
    result |= 4
  if a <> b
    result |= 8
  if a =< b
    result |= 16
  if a => b
    result |= 32

PUB logic(a, b)
  if a and b
    result |= 1
  if a or b
    result |= 2
  if not a
    result |= 4

PUB increments(a) | before
  before := a++
  result := before * 1000
  result += ++a * 100
  before := a--
  result += before * 10
  result += --a

PUB postclear(a)
  a~
  return a

PUB postset(a)
  a~~
  return a

PUB unarystatements(a) | b, c, d, e, f, g, h
  b := c := d := e := f := g := h := a
  -b
  !c
  ||d
  ^^e
  |<f
  >|g
  ~h
  return b + c + d + e + f + g + h

PUB wordextend(a)
  result := a
  ~~result

PUB assignments | a
  a := 10
  a += 3
  result := a
  a -= 1
  result := result * 100 + a
  a *= 5
  a /= 7
  result := result * 100 + a
  a //= 5
  a <<= 4
  result := result * 100 + a
  return

PUB assignments2 | a
  a := 48
  a >>= 1
  a ~>= 2
  a |= $100
  result := a
  a &= $FF
  a ^= 3
  result := result * 10 + a
  a #>= 10
  a <#= 7
  result := result * 10 + a
  a **= $4000_0000
  result := result * 10 + a

PUB assignments3 | a
  a := 1
  a ->= 1
  result := a
  a <-= 1
  a ><= 4
  result += a
  a |<= 4
  result += a
  a >|= 16
  result += a
  a -= -3 + 1
  result += a

PUB literals
  return $FF + %1010 + %%123 + "A" + 1_000 + TWELVE + constant(TWELVE / 4)

PUB charvalue | c
  c := "A"
  return c + 1
