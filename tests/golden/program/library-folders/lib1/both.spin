PUB which
  return 10
