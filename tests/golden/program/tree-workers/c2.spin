OBJ
  leaf : "leaf"
CON
  K = 9
PUB get : r
  r := K
  r += leaf.get + leaf#K
  r += byte[string(300)]
