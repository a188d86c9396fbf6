OBJ
  n : "middle"
PUB go
