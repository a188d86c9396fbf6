OBJ
  g : "phantom"
PUB x
  return 5
