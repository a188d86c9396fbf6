OBJ
  b : "bottom"
PUB go
