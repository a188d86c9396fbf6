PUB loops | i
  repeat
    i++
  until i > 5
  repeat
    i--
  while i > 0
  repeat
    i++
  i := 0
  repeat
    repeat
      i++
  UNTIL i == 3
  repeat
    repeat
      i++
  while i < 9
  repeat
    i++
