PUB loops | i, j
  repeat
    case i++
      3: quit
      4: next
      5:
        QUIT
  while i < 9
  repeat j from 1 to 3
    repeat 2
      case j
        2:
          case i
            1: quit
      if j
        quit
  repeat while i
    case i
      1: Next
  return i
