OBJ
  s : "shared"
  k : "SERIAL"

PUB value
  s.bump
  return s.bump * 10 + k.get
