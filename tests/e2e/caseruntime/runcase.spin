' case with labels computed at run time and labels that overlap: the value is
' evaluated once, the labels are tried in order, and the first match wins.
VAR
  long calls

PRI val(x)
  calls++
  return x

PUB pick(x, y)
  case x
    y:
      result := 1
    other:
      result := 2

PUB menu(x, k, digits)
  calls := 0
  case val(x)
    k * 2: result := 1
    digits - 13: result := 2
    1..5: result := 3
    3: result := 4
    9..7, -1: result := 5
    "A": result := 6
    other: result := 7
  return result * 100 + calls

PUB firstrun(n) | i
  repeat i from 1 to n
    case i
      n - 1: quit
      2: next
    result += i
  return result * 100 + i
