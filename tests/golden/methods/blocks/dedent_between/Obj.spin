PUB f | a, b
  if a
      b := 1
    b := 2
    b := 3
  a := 4
