VAR
  long sum

PUB add(value)
  sum += value

PUB total
  return sum
