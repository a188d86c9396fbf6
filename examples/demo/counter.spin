CON
  LIMIT = 10

VAR
  long total

PUB add(n)
  total += n
  return total
