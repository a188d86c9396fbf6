OBJ
  s : "shared"
PUB value
  return s.one
