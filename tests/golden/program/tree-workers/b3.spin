OBJ
  c2 : "c2"
  c3 : "c3"
CON
  K = 6
PUB get : r
  r := K
  r += c2.get + c2#K
  r += c3.get + c3#K
