PUB show(v)
  return v
