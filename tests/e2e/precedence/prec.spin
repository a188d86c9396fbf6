' Expressions whose operators C++ ranks otherwise than Spin, values that C++
' gives as 1 where Spin gives TRUE (-1), and write-back operators inside
' expressions.
VAR
  long calls

PUB shiftplus(a, b)
  ' Spin: a + (b << 3)
  return a + b << 3

PUB mulband(a, b)
  ' Spin: a * (b & 5)
  return a * b & 5

PUB borbymul(a, b)
  ' Spin: (a | b) * 3
  return a | b * 3

PUB maskzero(x)
  ' Spin: (x & $FF) == 0
  if x & $FF == 0
    return 1
  return 0

PUB capped(a, b)
  ' Spin: (a + b) <# 100
  return a + b <# 100

PUB parenthesised(a, b)
  return a + (b << 3)

PUB lessvalue(a, b)
  return a < b

PUB andvalue(a, b)
  return a and b

PUB notvalue(a)
  return not a

PUB compareassign(a)
  a === 5
  return a

PUB postclearvalue(a)
  ' Spin: result gets a, then a is cleared
  result := a~
  result += a

PUB prefixsignstore(a)
  ' Spin: ~a stores the sign-extended value back into a
  result := ~a
  result += a

PRI count(v)
  calls++
  return v

PUB bothsides
  ' Spin evaluates both operands of "and" and "or"
  calls := 0
  if count(0) and count(1)
    calls += 100
  if count(1) or count(1)
    calls += 1000
  return calls
