OBJ
  s : "parts/shared"
  t : "leaf"
PUB value
  return s.one + t.two
