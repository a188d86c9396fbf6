VAR
  long n
PUB bump
  n += 1
  return n
PUB get
  return n
