' Every loop form, conditionals and case statements. Locals other than result
' start undefined in Spin, so every loop counter is set first.
CON
  SEVEN = 7

VAR
  long total
  byte small

PUB plainquit | i
  i := 0
  repeat
    i++
    if i == 5
      quit
  return i

PUB counted(n)
  repeat n
    result += 2

PUB whileloop | i
  i := 0
  repeat while i < 10
    i += 3
  return i

PUB untilloop | i
  i := 0
  repeat until i > 10
    i += 4
  return i

PUB posttestwhile(start) | i
  i := start
  repeat
    i++
  while i < 0
  return i

PUB posttestuntil | i
  i := 0
  repeat
    i += 2
  until i => 7
  return i

PUB fromup | i
  repeat i from 1 to 10
    result += i
  result := result * 100 + i

PUB fromdown | i
  repeat i from 10 to 1
    result += i
  result := result * 100 + i

PUB fromstep | i
  repeat i from 1 to 10 step 3
    result += i
  result := result * 100 + i

PUB fromdownstep | i
  repeat i from 10 to -10 step 5
    result += i
  result := result * 100 + i

PUB negativestep | i
  repeat i from 1 to 10 step -1
    result++
  result := result * 100 + i

PUB fromnext | i
  repeat i from 1 to 10
    if i // 2 == 0
      next
    result += i

PUB countednext(n) | i
  i := 0
  repeat n
    i++
    if i == 2
      next
    result += i

PUB nested | i, j
  repeat i from 1 to 3
    repeat j from 1 to 3
      if j > i
        quit
      result++

PUB membervar
  total := 0
  repeat total from 5 to 7
    result += total
  result := result * 100 + total

PUB bytevar
  repeat small from 250 to 255
    result++
  result := result * 1000 + small

PUB earlyreturn(limit) | i
  repeat i from 1 to 100
    if i * i > limit
      return i
  return -1

PUB classify(x)
  if x < 0
    result := -1
  elseif x == 0
    result := 0
  elseif x < 10
    result := 1
  else
    result := 2

PUB negative(x)
  ifnot x => 0
    return 1
  return 0

PUB pick(x)
  case x
    1:
      result := 10
      result += 1
    2:
      result := 20
    SEVEN:
      result := 70
    SEVEN + 1:
      result := 80
    other:
      result := -1

PUB caseinloop | i
  repeat i from 0 to 3
    case i
      0:
        result += 1
      2:
        result += 100
      other:
        result += 10
