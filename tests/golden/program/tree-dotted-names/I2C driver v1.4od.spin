CON
  ADDR = $50
PUB start(a)
  return a
