PUB go(a, b) | i
  IF a AND NOT b
    Repeat i From 1 To 3 Step 1
      QUIT
  ELSEIF a Or b
    Repeat While i < 3
      i++
      NEXT
  ElseIfNot a
    i := 0
  ELSE
    CASE a
      1: Return 5
      2: ABORT 4
      OTHER: RETURN 6
  Repeat
    i++
  Until i > 9
  IfNot i
    ABORT
