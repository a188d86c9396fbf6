OBJ
  a : "ghost"
  b : "real"
PUB go
  return b.x
