OBJ
  b1 : "b1"
  b2 : "b2"
  leaf : "leaf"
CON
  K = 2
PUB get : r
  r := K
  r += b1.get + b1#K
  r += b2.get + b2#K
  r += leaf.get + leaf#K
