' quit and next inside a case arm. next continues the loop in both languages;
' quit leaves the loop in Spin, but its "break" leaves only the C++ switch.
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
