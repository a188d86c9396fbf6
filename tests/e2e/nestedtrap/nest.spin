' Two abort traps active at once. A trap sets the one shared jump buffer, and
' a statement trap does not restore the enclosing trap's buffer when its call
' returns: a later abort goes back to the inner trap, which is still active.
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
