OBJ
  b3 : "b3"
  b4 : "b4"
  leaf : "leaf"
CON
  K = 3
PUB get : r
  r := K
  r += b3.get + b3#K
  r += b4.get + b4#K
  r += leaf.get + leaf#K
