CON
  RATE = 2.5
  SIZE = 4
VAR
  long speed, table[SIZE]
OBJ
  io : "serial"
PUB go(n) : y
  y := 1.5                         ' a float literal: its bits
  y := 1.0e-3 + n                  ' run-time arithmetic is on the bits, as in Spin
  speed := constant(RATE * 2.0)    ' float arithmetic at translation time
  y := constant(SIZE * 2)          ' an integer constant(): as written
  y := constant(io#N + 1)
  y := trunc(2.7) + n              ' float functions have no run-time form
  y := round(-2.5) * n
  y := float(SIZE)
  y := ||constant(-1.5) >> 1
  table[trunc(RATE)] := round(RATE * 2.0)
  y := float(n)                    ' not constants: as written, with a warning
  y := trunc(speed * 2)
  y := constant(n * 2)
  y := constant(io#F * 2.0)
  y := -1.5                        ' the "-" folds into the literal: the float -1.5
  y := constant(-1.5)              ' the float -1.5
  y := -(1.5)                      ' integer negation of the bits
  y := n - 1.5                     ' a binary "-": integer arithmetic on the bits
  y := -RATE * n                   ' a float constant: its bits with bit 31 set
  y := constant(1 >< 0) + constant(-7 ** 3) + constant(^^-1)  ' as the compiler folds them
  y := constant(1 >< n)            ' not a constant: as written, with a warning
