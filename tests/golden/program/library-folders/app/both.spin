PUB which
  return 1
