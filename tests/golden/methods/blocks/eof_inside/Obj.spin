PUB run | i, j
  repeat
    repeat j from 0 to 3
      case j
        1:
          i := j
' trailing note
