PUB start(x)
  return x
