PUB pick(x) : v
  case x
    1: v := 10
    2, 3:
      v := 20
    4..9:
      v := 30
      if v > 25
        v -= 5
      elseif v == 0
        v := 1
      else
        v := 2
    other:
      v := -1
  ifnot v
    return 0
