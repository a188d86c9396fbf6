VAR
  long n

PUB bump
  return ++n
