PUB main | a, b
  a := b + 1 << 2
  b := (a + 1) << 2
  repeat while a & 1 == 0 ' a loop
    a := a * b ** 3
  a := (b + 1
  b := a * * 2
  f(a b)
  a := string("x", UNDEFINED, 1)
  a := string(300, "y")
  a := string("z ' not a comment
