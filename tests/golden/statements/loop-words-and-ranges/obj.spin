CON
  STEP = 3

PUB m(x) | i
  x += STEP
  repeat i from 10 to 1 step STEP
    x++
  case x
    12..10: x := 0
    1..3: x := 1
