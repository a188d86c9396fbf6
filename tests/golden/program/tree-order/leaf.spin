PUB two
  return 2
