CON
  BASE = 100

PUB add(a, b)
  return a + b + BASE
