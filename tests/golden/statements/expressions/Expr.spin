' Method expressions written from the expression reader's tree.
VAR
  long cog, single, v, width, calls
  byte buf[4]

PRI f(q)
  calls++
  return q

PUB grouping(a, b, c, x)
  x := a + b << 2
  x := single << 1 >> 24
  x := a + b <# 100
  x := a * b ** c
  x := a ** b & c
  x := a | b ^ c
  x := a & b | c
  x := (a + b) << 2
  if x & $FF == 0
    x := 3 * 6 & 5
  repeat while a & 1 == 0
    a := -a >> 1
  x := not a == b

PUB truth(a, b, c, x)
  x := a < b
  x := (a > b) & 5
  x := a and b
  x := a or not b
  return a == b
  if a =< b and not c
    x := 1
  ifnot a <> b or c
    x := 2
  x === b
  x <>= b
  if a AND b OR NOT c
    x := 3

PUB both(a, x)
  if f(1) or f(2)
    x := 1
  x := a and f(3)
  x := a or (x := 5)

PUB writeback(a, x, y, p, i)
  cogstop(cog~ - 1)
  y := x~~ + 1
  y := ~x + ~~y
  y := x++ + ++a
  y := ?x + x?
  y := buf[i]~ + byte[p][i]~~
  y := v.byte[1]~
  y := outa[3]~
  x~
  ~x
  ++x

PUB assignments(a, b, x, y, col) | r, offset
  a := b := 0
  offset := col + 4 + width := lookupz(x: 10, 20)
  r := (v <-= 4) & $F
  y := (x += 5) * 2
  y := (x >>= 1) + 1
  y := x >>= a + 1
  x >>= a + 1
  y := buf[a++] >>= 1
  y := (x === 3) + 1

PUB division(a, b, n, x)
  x := a / b
  x := a // b
  x := a / 4 + a // 3
  x := a / 0 + a // -1
  x /= b
  x //= 7
  x //= b
  x := a << n
  x := a << 3
  x := a << 32
  x <<= n
  x ~>= n
  x := a >> n
