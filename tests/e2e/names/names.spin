' Names: result in any letter case, a header whose ":" is followed by a
' comment, locals named like C++ keywords and C library names, and another
' object's constants (part#MODE).
OBJ
  part : "part"

PUB keywords(v) | int, new, time
  int := v + 1
  new := int * 2
  time := new + int
  RESULT := time * 10

PUB commented : ' no return name here
  result := 4

PUB named : r
  Result := 5
  r += 1

PUB otherconstants
  part.set(part#MODE)
  return part.twice + part#BAUD
