OBJ
  left  : "parts/left"
  right : "Right"
  again : "parts/left"
PUB go
  return left.value + right.value
