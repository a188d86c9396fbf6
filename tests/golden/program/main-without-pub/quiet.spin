CON
  X = 1
PRI hidden
  return X
