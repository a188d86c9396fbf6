PUB main | i
  repeat
    i++
  while i < 10
  case i
    1:
      i := 0
    2:
      i := 5
  return i
PRI next
  i := 1
