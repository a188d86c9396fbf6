PUB width(w)
  return w * 2
PUB Height
  return 3
