PUB start | x
    x := 1
    x := 2
PUB stop | y
  y := 3
