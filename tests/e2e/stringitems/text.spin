{{ Every item of string() is a constant expression folded to its byte. The
   methods give a string's length or its bytes up to the first four, the
   first in the low byte. }}
CON
  CR = 13
  BASE = 40
OBJ
  c : "codes"
PUB named
  return Bytes(string("a", CR, "b"))
PUB added
  return Bytes(string("A" + 2))
PUB mixed
  return Bytes(string("A", "B" + 1, 48 + 7, $20 | 1))
PUB nested
  return Bytes(string(CR + 52, (BASE + 2) * 2, "x"))
PUB edges
  return Bytes(string(255, 1, "z"))
PUB lengths
  return strsize(string("ab", CR, BASE, "cd")) * 100 + strsize(string(BASE + 1 + 1))
PUB used
  return Bytes(string("k", c#LF, 255, c#LF + 1))
PRI Bytes(p) | i
  repeat i from 0 to 3
    if byte[p][i] == 0
      quit
    result |= byte[p][i] << (8 * i)
