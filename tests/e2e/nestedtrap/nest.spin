' Abort traps that nest: every trap saves the enclosing one and gives it back
' when its call returns or aborts.
VAR
  long calls

PRI fail(v)
  abort v

PRI middle | x
  x := \fail(1)
  calls++
  if calls < 3
    fail(2)
  return x * 100 + calls

PUB outer | y
  calls := 0
  y := \middle
  return y

PRI inner
  return 5

PRI holder
  \inner
  abort 7

PUB viaholder | r
  r := \holder
  return r

PRI quiet(v)
  \fail(v)
  return v + 1

PUB afterinner | a, b
  a := \quiet(4)
  b := \fail(0)
  return a * 10 + b

PUB deepest | r
  calls := 1
  r := \\\middle
  return r + calls * 1000

PUB uncaught
  calls := 9
  abort calls * 2
