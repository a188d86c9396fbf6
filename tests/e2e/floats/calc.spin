' Float constants, DAT floats, method literals and compile-time values handed
' to the float routines of fmath.
CON
  RATE = 2.5
  HALF = 0.5
  GAIN = RATE * 2.0
  UNIT = GAIN > RATE

OBJ
  f : "fmath"

DAT
table   long 1.5, -2.0, HALF

PUB sum
  return f.fadd(RATE, 1.5)

PUB difference
  return f.fadd(HALF, table[1])

PUB cancel
  return f.fadd(table[0], constant(-1.5))

PUB smaller
  return f.fadd(1.5, constant(-1.25))

PUB product
  return f.fmul(RATE, constant(HALF * 3.0))

PUB negproduct
  return f.fmul(GAIN, constant(-0.25))

PUB chain | x
  x := f.fmul(table[0], table[0])
  x := f.fadd(x, 0.75)
  return x

PUB fromint
  return f.fmul(float(4), HALF)

PUB zero
  return f.fadd(0.0, RATE)

PUB unit
  return UNIT

PUB literal | y
  y := 1.5
  return y

PUB counts
  return trunc(GAIN * 10.0) + round(RATE) + trunc(-2.7)
