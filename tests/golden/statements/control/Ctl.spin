VAR
  long total

PUB run(n) : r | i, k
  i := 0
  repeat
    i++
  until i > 3
  repeat ' forever
    quit
  repeat while i < 10
    i += 2
  repeat until i == 0
    i--
  repeat n
    total++
  repeat k from 1 to n step 2 ' odd
    total += k
  if n == 1 ' one
    r := 1
  elseif n == 2
    r := 2
  else
    r := 3
  ifnot r
    abort
  case n
    1: r := 10
    2:
      r := 20
    -1:
      r := -10
    other: r := 0
  r := \check(n)
  return r

PRI check(v)
  if v < 0
    abort v
  result := v
