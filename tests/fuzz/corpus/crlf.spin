CON
  A = 1
PUB m
  return A
