CON
  HALF = 0.5
DAT
f       long 1.5, -1.5, HALF, float(2), HALF * 4.0, 1_000.0
t       long trunc(2.5) + 1
b       byte 1.0
