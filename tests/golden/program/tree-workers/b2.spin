OBJ
  leaf : "leaf"
CON
  K = 5
PUB get : r
  r := K
  r += leaf.get + leaf#K
  r += byte[string(300)]
