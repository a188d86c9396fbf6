CON
  K = 12
PUB get : r
  r := K
