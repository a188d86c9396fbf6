OBJ
  t : "tally"

PUB go(n)
  return t.add(n) + 1
