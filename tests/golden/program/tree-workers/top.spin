OBJ
  a1 : "a1"
  a2 : "a2"
CON
  K = 1
PUB get : r
  r := K
  r += a1.get + a1#K
  r += a2.get + a2#K
