CON
  K = 10
PUB get : r
  r := K
