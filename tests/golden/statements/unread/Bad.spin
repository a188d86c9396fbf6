' Expressions the reader cannot read are written token by token, as before.
PUB bad(a, b) | x
  x := (a + b
  x := a + * b
  x := a b << 2
  f(a,
  x := a + b)
