OBJ
  t : "Top"
PUB go
