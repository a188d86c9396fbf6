' The parent object: two instances of the child.
OBJ
  a : "counter"
  b : "counter"

PUB run
  a.init(10)
  b.init(100)
  a.bump
  a.bump
  b.bump
  return a.value * 1000 + b.value

PUB guarded(v) | x
  x := \a.limit(v)
  return x

PUB scaled
  a.init(3)
  return a.scale(2) + b.scale(0)
