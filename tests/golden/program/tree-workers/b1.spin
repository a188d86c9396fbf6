OBJ
  c1 : "c1"
  leaf : "leaf"
CON
  K = 4
PUB get : r
  r := K
  r += c1.get + c1#K
  r += leaf.get + leaf#K
