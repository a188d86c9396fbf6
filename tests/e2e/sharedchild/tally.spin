' A counter that two objects each hold one of.
CON
  STEP = 3

VAR
  long total

PUB add(n)
  total += n * STEP
  return total
