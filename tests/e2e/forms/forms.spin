' Byte and word variables, local arrays, calls without parentheses, loop bounds
' evaluated on every pass, nested case statements, a DAT scalar through its
' address.
VAR
  byte b
  word w
  long limit

PUB truncations
  b := 300
  w := 70000
  b += 250
  return b * 100000 + w

PUB localarray | tmp[4], i
  repeat i from 0 to 3
    tmp[i] := i * 3
  return tmp[1] + tmp[3]

PRI seven
  return 7

PUB barecalls
  return seven + seven * 2

PUB movingbound | i, n
  n := 0
  limit := 5
  repeat i from 1 to limit
    n++
    if i == 2
      limit := 3
  return n

PUB nestedcase(a, c)
  case a
    1:
      case c
        1:
          result := 11
        other:
          result := 19
    2:
      result := 20

PUB datscalar
  long[@single] := 8
  return single

DAT
  single long 3
