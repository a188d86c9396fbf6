PUB one
  return 1
