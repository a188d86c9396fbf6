' abort and the abort trap.
VAR
  long caught

PRI fail(v)
  abort v

PRI deep(n)
  if n == 0
    fail(42)
  deep(n - 1)
  return 5

PRI fine(v)
  return v * 2

PRI bare
  result := 77
  abort

PRI named : r
  r := 13
  abort

PUB unwinds | x
  x := \deep(3)
  return x

PUB noabort | x
  x := \fine(21)
  return x

PUB statementtrap
  \fail(1)
  return 9

PUB bareabort | x
  x := \bare
  return x

PUB namedabort | x
  x := \named
  return x

PUB intomember
  caught := \fail(-6)
  return caught

PUB aftertrap | x, y
  x := \fail(3)
  y := \fine(4)
  return x * 10 + y
