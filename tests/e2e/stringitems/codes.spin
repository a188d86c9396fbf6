CON
  LF = 10
PUB none
