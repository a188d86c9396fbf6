PUB get
  return 7
