OBJ
  leaf : "leaf"
CON
  K = 11
PUB get : r
  r := K
  r += leaf.get + leaf#K
