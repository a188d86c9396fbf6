' quit and next inside a case arm leave the loop and start its next pass, in
' every loop form.
PUB quitincase | i
  i := 0
  repeat
    i++
    case i
      3:
        quit
    if i == 10
      quit
  return i

PUB nextincase | i
  repeat i from 1 to 5
    case i
      2:
        next
      4:
        next
      other:
        result += i

PUB untilloop | i
  i := 0
  repeat
    i++
    case i
      2: next
      4: Quit
    result += i
  until i > 9
  return result * 100 + i

PUB whilepost | i
  i := 0
  repeat
    i++
    case i
      2: next
      5: quit
    result += i
  while i < 9
  return result * 100 + i

PUB counted | i
  i := 0
  repeat 10
    i++
    case i
      2: next
      6: quit
    result += i
  return result * 100 + i

PUB fromto | i
  repeat i from 10 to 1
    case i
      8: next
      5: quit
    result += i
  return result * 100 + i

PUB prewhile | i
  i := 0
  repeat while i < 100
    i++
    case i
      3:
        next
      7:
        if i
          quit
    result += i
  return result * 100 + i

PUB nested | i, j
  repeat i from 1 to 3
    repeat j from 1 to 3
      case j
        2: case i
             2: quit
      result += 10 * i + j
  return result * 10 + i
