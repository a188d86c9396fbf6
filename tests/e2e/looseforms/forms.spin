' Forms that published programs write and the reference compiler reads: an
' assignment operator with blanks before its "=", "^" written against a name, an
' object array called without an index, the address of a view of a variable, a
' name right after a lookup's colon, a range of characters as a case label and
' the trap of a built-in.
CON
  cols = 3
OBJ
  v[2] : "tally"
VAR
  long arr[4]
  byte buf[6]
  long InsertMode
PUB divided(t)
  t / = 7
  return t

PUB flipped(m)
  InsertMode := m
  InsertMode^ = 1
  InsertMode^=2
  return InsertMode

PUB limited(t)
  t #> = 9
  return t

PUB bumped
  v.bump
  v.bump
  return v[0].get * 10 + v[1].get

PUB viewoffset(i)
  return @arr.word[i * cols] - @arr

PUB byteoffset
  return @arr.byte[1] - @arr

PUB picked(i)
  return lookup(i:pll1x, pll2x)

PUB printable(c)
  case c
    "#".."~": return 1
    other: return 0

PUB filled
  \bytefill(@buf, 7, 4)
  return buf[0] + buf[3] + buf[4]
