OBJ
  a : "nowhere"

  b : "sub/none.spin"
PUB go
