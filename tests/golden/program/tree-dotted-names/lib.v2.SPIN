CON
  N = 1
