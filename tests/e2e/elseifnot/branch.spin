' elseifnot: the branch runs when its condition is false.
PUB pick(x)
  if x == 1
    result := 1
  elseifnot x
    result := 2
  else
    result := 3
