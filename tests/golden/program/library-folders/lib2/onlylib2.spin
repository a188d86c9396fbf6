PUB which
  return 10000
