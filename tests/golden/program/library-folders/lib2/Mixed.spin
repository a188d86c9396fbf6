PUB which
  return 1000
