OBJ
  d1 : "d1"
CON
  K = 8
PUB get : r
  r := K
  r += d1.get + d1#K
