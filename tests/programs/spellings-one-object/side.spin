OBJ
  s : "Shared"

PUB value
  return s.bump + 40
