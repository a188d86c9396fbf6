' Case labels with lists and ranges, statements on label lines, the lookup
' family, and the random operators.
PUB kind(x)
  case x
    1, 3, 5:
      result := 1
    6..9:
      result := 2
    10..12:
      result := 3
    0: result := 4
    -2: result := 5
    other: result := 9

PUB downrange(x)
  ' a range written downward: Spin matches 10, 11 and 12; the translator
  ' writes the C++ case range ascending, "10 ... 12"
  case x
    12..10:
      result := 3
    other:
      result := 9

PUB sameline(x)
  case x
    1: result := 10
    2: result := 20
       result += 2
    other:
      result := -1

PUB pickz(i)
  return lookupz(i: 10, 20, 30)

PUB pick(i)
  return lookup(i: 10, 20, 30)

PUB pickrange(i)
  return lookup(i: 5..1, 100)

PUB pickstring(i)
  return lookupz(i: "ab", 7)

PUB find(v)
  return lookdown(v: 10, 20, 30)

PUB findz(v)
  return lookdownz(v: 10, 20, 30)

PUB findrange(v)
  return lookdown(v: 1..3, 10..8)

PUB forwardback(seed) | x
  x := seed
  ?x
  x?
  return x

PUB moves(seed) | x
  x := seed
  ?x
  return x <> seed

PUB seedzero | a, b
  a := 0
  b := 1
  ?a
  ?b
  return a == b

PUB randomvalue(seed) | x
  x := seed
  result := ?x
  result := result == x
