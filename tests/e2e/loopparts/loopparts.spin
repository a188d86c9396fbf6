' The parts of loop headers, repeat counts, trapped calls and case labels,
' each with operators of different ranks, computed as Spin computes them.
CON
  K = 4

VAR
  long passes, got

PUB count
  return passes

PUB gotten
  return got

' Start a & $F + 1, bound n - 1 << 2, step d << 1 + 1.
PUB fromparts(n, a, d) | i
  passes := 0
  repeat i from a & $F + 1 to n - 1 << 2 step d << 1 + 1
    result += i
    passes++
  result := result * 100 + i

' The bound is read again after every pass.
PUB shrinking | i, b
  passes := 0
  b := 10
  repeat i from 0 to b - 1 << 1
    b -= 2
    passes++
  return i

' So is the step.
PUB growingstep | i, s
  passes := 0
  s := 0
  repeat i from 0 to 20 step s + 1 << 1
    s++
    passes++
  return i

PUB divbound(d) | i
  passes := 0
  repeat i from 3 to 12 / d
    passes++
  return i

PUB shiftstep(n) | i
  passes := 0
  repeat i from 0 to 9 step 1 << n
    passes++
  return i

PUB truestart(n) | i
  passes := 0
  repeat i from n == 1 to 2
    passes++
  return i

PUB counted(a, d)
  repeat a & $F + 1
    result++
  repeat 12 / d
    result += 100

PRI pick(v, w)
  if v < 0
    abort w
  got := v * 1000 + w
  return got

PUB traps(n, a) | x
  got := 0
  \pick(n << 1 + 1, a & 1 == 1)
  x := \pick(n - 2 << 1, a // 2 + 10)
  return x

PUB trapdivide(n, a)
  result := \pick(a & $F + 1, n // a)

PUB labels(v)
  case v
    K * 2, K + 3 << 2: return 1
    %11 & 1 + 40: return 2
    50..K << 4 + 1: return 3
    other: return 0

PUB chainlabels(v, m)
  case v
    m + 1 << 2: return 1
    100 / m, 12: return 2
    2..m == 1: return 3
    other: return 0
