CON
  X = 1, Y = 2, Z = X + Y ' three
  #FIRST, P, Q[STEP], R
  FIRST = 5
  STEP = 2
  PAIR = "AB", SOLO = "C"
OBJ
  io : "serial"
CON
  #io#BASE, S, T[io#WIDTH], U
