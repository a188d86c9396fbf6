' The used object: two constants and one variable.
CON
  BAUD = 9600
  MODE = 3

VAR
  long level

PUB set(v)
  level := v
  return level

PUB twice
  Result := level * 2
