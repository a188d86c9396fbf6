PUB f()
PUB g(a) : r | t
  t := a
  r := t
PRI h : r ' returns r
PUB k(p) | q ' note
PUB m(p):ok
  ok := p
PUB n(a, b
PUB
  lost := 1
PUB q :
PUB z ' only a comment
