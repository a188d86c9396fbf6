OBJ
  leaf : "leaf"
CON
  K = 7
PUB get : r
  r := K
  r += leaf.get + leaf#K
