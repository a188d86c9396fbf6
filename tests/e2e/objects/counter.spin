' A child object: one counter per instance, one shared table.
CON
  INCREMENT = 2

VAR
  long count

PUB init(start)
  count := start

PUB bump
  count += INCREMENT
  return count

PUB value
  return count

PUB limit(v)
  if v > 50
    abort v
  return v

PUB scale(i)
  return factors[i] * count

DAT
  factors long 1, 10, 100
