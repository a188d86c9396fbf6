' Statement forms that random programs found computing otherwise than the chip
' (each method's value on the chip is written in driver.cpp).
CON
  XNEG = -5 >< -3
  RN1 = round(-2.75)
  RN2 = round(-1.0)
  RN3 = round(-0.25)
  RN4 = round(2.5)

VAR
  long x, y, a[4], i
  byte b
  word w

PUB conxneg
  return XNEG

PUB conround(k)
  return lookupz(k: RN1, RN2, RN3, RN4)

PUB andset(v)
  x := v
  x and= (x := 0) + 1
  return x

PUB orset(v)
  x := v
  x or= (x := 0)
  return x

PUB caseneg(v)
  case v
    -3..0: return 1
    3, -5..-4: return 2
  return 0

PUB unaryidx
  i := 0
  a[0] := 5
  a[1] := 6
  -a[i++]
  return a[0] * 100 + a[1] * 10 + i

PUB andidx
  i := 0
  a[0] := 5
  a[1] := 0
  a[i++] and= 1
  return a[0] * 100 + a[1] * 10 + i

PUB incfunc(v)
  x := v
  a[0] := 10
  a[1] := 20
  --a[(x #>= 1) & 3]
  return a[0] * 1000 + a[1] * 10 + x

PUB longview(v)
  x := v
  y := x.long[0] == v
  return y

PUB lookorder(v)
  x := 0
  y := lookup(v: x++, x++, x++)
  return y * 100 + x

PUB lookdorder(v)
  x := 0
  y := lookdown(v: x++, x++, x++)
  return y * 100 + x

PUB notmix(p, q)
  x := p #> not q
  return x

PUB notstmt(p)
  x := p
  not x
  return x

PUB randview(p)
  ?p.byte[0]
  return p

PUB repidx | k
  k := 0
  repeat a[1] from 1 to 3
    k += a[1]
  return k * 10 + a[1]

PUB bval(v)
  return b := v

PUB wval(v)
  w := 1
  return w += v

PUB brand
  b := 1
  return ?b

PUB postclear
  i := 2
  a[0] := 0
  a[2] := 0
  ++a[i~]
  return a[0] * 100 + a[2] * 10 + i

PUB fills | t[2]
  i := 0
  t[0] := 0
  t[1] := 0
  bytefill(@t + i++, i++ + 5, i++ + 1)
  return t[0]

PUB moves | s
  i := 0
  s := $44332211
  x := 0
  bytemove(@x + i++, @s + i++, i++ + 1)
  return x

PUB negpost(v)
  x := v
  y := -x?
  return y

PUB negpostx(v)
  x := v
  y := -x?
  return x

PUB sqrtlit
  return ^^-4

PUB rightfirst
  x := 1
  a[0] := 0
  a[1] := 0
  a[2] := 0
  a[x] := (long[@x][0] := 2)
  return a[1] * 10 + a[2]

PUB repfrom | k
  x := 1
  k := 0
  repeat i from x to (x := 3)
    k++
  return k

PUB notcond(p, q)
  if not p <# q
    return 1
  return 0

PUB leand(p, q, r)
  x := p
  if (x <= q) and r
    return x
  return 100 + x

PUB geinside(p, q)
  x := p
  y := (x >= q) + 1
  return y * 10 + x

PUB eqinside(p, q)
  x := p
  y := (x === q) + 1
  return y * 10 + x

PUB m(v)
  abort v

PUB trapcmp(v)
  x := 5
  x <= \m(v)
  return x

PUB trapmax(v)
  x := 5
  return x #> \m(v)

PUB lookhuge(v)
  return lookdown(v: 1..$7FFF_FFFF, 5, -10..10)

' The same trapped calls beside locals, which no call reaches.
PUB trapmin(v) | k
  k := 5
  return k #> \m(v)
PUB trapmulhigh(v) | k
  k := $4000_0000
  k := k ** \m(v)
  return k
PUB trapand(v) | k
  k := 5
  k and= \m(v)
  return k
PUB trapeq(v) | k
  k := 5
  k === \m(v)
  return k
PUB traprotate(v) | k
  k := 5
  return k -> \m(v) + 1
