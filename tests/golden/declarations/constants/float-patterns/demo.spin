CON
  RATE = 2.5
  NEG = -1.5
  TWICE = RATE * 2.0
  ALIAS = RATE            ' a float constant named alone keeps its name
  ABOVE = RATE > 1.0      ' a float comparison gives float 1.0 or 0
  BELOW = RATE < 1.0
  STEPS = trunc(RATE * 10.0)
  NEAR = round(RATE)
  SCALED = float(STEPS) / 4.0
  COUNT = 3 + 4
  REMOTE = io#GAIN * 2.0  ' another object's float: not evaluated
  MIXED = RATE + 1        ' a float and an integer: no value
OBJ
  io : "serial"
DAT
gains   long RATE, -2.0, TWICE * 0.5
remote  long io#GAIN * 0.5
