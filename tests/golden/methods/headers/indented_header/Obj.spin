PUB a | x
  x := 1
  PRI b | x
    x := 2
