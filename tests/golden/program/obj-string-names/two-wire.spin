PUB level
  return 3
