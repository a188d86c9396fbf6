' The abort trap inside expressions.
VAR
  long calls

PRI fail(v)
  abort v

PRI fine(v)
  return v

PUB incondition(v)
  if \fail(v) < 0
    return 1
  return 0

PUB inexpression | y
  y := 1 + \fine(4)
  result := y * 10
  y := 1 + \fail(6)
  result += y

PRI middle | x
  x := 1 + \fail(1)
  calls++
  if calls < 3
    fail(2)
  return x * 100 + calls

PUB restores | y
  calls := 0
  y := \middle
  return y
