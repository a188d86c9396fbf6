CON
  BAUD = 0115200
  ZERO = 0
  FREQ = 50'Hz
  OCT = 010 + 007
DAT
tbl long 010, 0, 0_20'twenty
PUB main | i, f
  i := 010
  i := 50'Hz
  f := 1.0e-3
  f := 2.5E-10 + 1e+6 - f
  i := i'array
  i := i + 0 - 00
  i := 09 * 0.5
