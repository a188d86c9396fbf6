CON
  N = 33
PUB none
