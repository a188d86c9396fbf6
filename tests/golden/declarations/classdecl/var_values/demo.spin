CON
  LEN = 8
OBJ
  io : "serial"
VAR
  byte buf[$10], bits[%100], quad[%%10]
  word msg[io#SIZE], half[LEN // 2], cap[LEN #> 4]
