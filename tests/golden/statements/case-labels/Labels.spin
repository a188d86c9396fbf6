CON
  LOW = 10
  HIGH = 19

PUB classify(n) : kind
  case n
    1, 3, 5: kind := 1
    2, 4 :
      kind := 2
    6..9: kind := 3
      kind += n
    LOW..HIGH, 30 : kind := 4 ' teens
    $20..$2F:
      kind := 5
    HIGH + 41 .. HIGH + 43 : kind := 6
    other: kind := 0

PUB tail(n)
  case n
    0: result := 1
    1..2: result := 2
