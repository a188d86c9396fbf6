CON
  HALF = 1.5
  MIX = 2.0 * HALF
  SEP = 1_000.25
  F3 = float(3)
  FN = Float(-7)
  T1 = trunc(-2.7)
  T2 = TRUNC(2.7)
  R1 = round(2.5)
  R2 = round(-2.5)
  R3 = round(-2.7)
  R4 = round(HALF * 3.0)
  SCALE = trunc(HALF * 1000.0) + 1
  FP = float(1) + 0.5
  UNK = float(io#N)
  BAD = trunc(3)
OBJ
  io : "serial"
