PUB run(n)
  if n > 2
    abort n * 4
