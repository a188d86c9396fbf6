PUB calc(a, b) : x | y
  x := a ** b
  x := a + b >> 2
  x := -a >> b
  x := a >> b >> 1
  x := a #> 0 <# 9
  x := (a >> b)
  x := ||a + 1
  y := a
  y >>= 1
  y #>= b + 1
  y === a
  -y
  ||y
  !y
  not y
  ++y
  y~
  x := y ' comment
  if a >> 1 and b
    x~~
