VAR
  long table[4]

PUB run(x) : r
  \check(x)
  r := \check(x)
  table[1] := \check(x)
  if \check(x) < 0
    r := 1 + \check(-x)
  r := \check(x) + 1
  return \check(r)

PRI check(v)
  if v < 0
    abort v
  result := v
