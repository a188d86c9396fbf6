PUB which
  return 100
