CON
  K = 4

OBJ
  ser : "serial"

VAR
  long calls

PRI val(x)
  calls++
  return x

PUB menu(x, n, digits)
  case val(x)
    n * 2: result := 1
    digits - 13:
      result := 2
    1..5: result := 3
      result += 10
    3: result := 4
    9..7, -1: result := 5
    "A": if n
           result := 6
    other: result := 8 ' the rest
  return result * 100 + calls

PUB overlap(x)
  case x
    K..K + 2: result := 1
    $05: result := 2

PUB distinct(x)
  case x
    1: result := 1
    K, ser#CR: result := 2
    "a".."z": result := 3

PUB loop(n) | i
  repeat i from 1 to n
    case i
      i * 0 + 3: quit
      2: Next
      other:
        case n
          0: quit
    result += i

PUB downward(x)
  case x
    $C..$A: result := 1
    1: result := 2
