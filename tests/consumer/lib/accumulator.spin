VAR
  long sum

PUB put(value)
  sum += value

PUB total
  return sum
