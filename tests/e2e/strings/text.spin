' The string constructor, character literals and the string built-ins.
VAR
  byte buf[8]

PUB length
  return strsize(string("hello"))

PUB codes | s
  s := string("ab", 13, $0A)
  return strsize(s) * 10000 + byte[s][2] * 100 + byte[s][3]

PUB same
  return strcomp(string("abc"), string("abc"))

PUB different
  return strcomp(string("abc"), string("abd"))

PUB character
  return "A"

PUB nth(i)
  return byte[string("spin")][i]

PUB copied
  bytemove(@buf, string("xyz"), 4)
  return strsize(@buf) * 1000 + buf[2]

PUB quoted
  return strsize(string("a\b"))

PUB comparecopy
  bytemove(@buf, string("same"), 5)
  return strcomp(@buf, string("same"))
