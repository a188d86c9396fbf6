CON
  MAX = 3
PUB go
  return MAX
