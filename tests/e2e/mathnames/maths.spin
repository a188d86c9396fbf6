' Names that the C maths library declares at global scope (y0, j1, sin, log,
' iszero) are ordinary Spin names: DAT labels, VAR members, locals.
VAR
  long sin, exp
PUB total | log
  sin := 3
  exp := 4
  log := y0[1] + j1 + iszero
  return log + sin + exp

DAT
y0      long 10, 20
j1      long 300
iszero  byte 5
