' Two used objects that share a child object.
OBJ
  a : "left"
  b : "right"

PUB both(n)
  result := a.go(n)
  result += b.go(n)
  result += a.go(1)
