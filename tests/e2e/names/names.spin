' Names: result in any letter case, a header whose ":" is followed by a
' comment, locals named like C++ keywords and C library names, and another
' object's constants (part#MODE) in methods, CON values and DAT data; the
' used object named in another letter case than its file (Part.spin).
CON
  FAST = part#BAUD * 2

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

PUB fromcon
  return FAST

PUB fromdat(i)
  return modes[i]

DAT
  modes long part#MODE, part#MODE + 1
