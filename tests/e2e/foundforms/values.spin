' Assignment and write-back values on byte and word places, not's rank, and
' loop and list forms (each method's value on the chip is written in driver.cpp).
VAR
  long x, y, a[4]
  byte b
  word w
PUB preinc
  b := 255
  return ++b
PUB predec
  b := 0
  return --b
PUB postinc
  b := 255
  y := b++
  return y * 1000 + b
PUB viewset(v)
  x := 0
  return x.byte[1] := v
PUB memstore(v)
  return byte[@x] := v
PUB wordmul(v)
  w := 3
  return w *= v
PUB bytesex
  b := $80
  return ~b
PUB bnot
  b := 5
  return !b
PUB notprec(v)
  return 3 * not v + 1
PUB notprec2(v)
  return not v == 0
PUB notprec3(v, k)
  return 2 + not v and k
PUB lookz(v)
  return lookdownz(v: 1..$7FFF_FFFF, 5, -10..10)
PUB constnot(v)
  return constant(4 #> not 0) + v
PUB sqrt2
  return ^^($8000_0000 + 1)
PUB bpost
  b := 255
  y := b~~
  return y * 1000 + b
PUB wassign(v)
  return w := v
PUB notwb(v)
  a[1] := v
  not a[1]
  return a[1]
PUB repstep | k, s
  x := 0
  s := 1
  k := 0
  repeat y from 0 to 10 step (s += 1)
    k := k * 10 + y
  return k
PUB andeqsp(v, k)
  x := v
  x and = k
  return x
PUB fieldset(v)
  return outa[7..0] := v
PUB fieldadd(v)
  outa[7..0] := 200
  return outa[7..0] += v
PUB sqrtwrap
  return ^^-4 - $7FFF_FFFF - 2
PUB repmem | k
  k := 0
  y := 0
  repeat byte[@y][1] from 3 to 1
    k := k * 10 + byte[@y][1]
  return k * 1000 + y
PUB memread
  x := 1
  a[1] := 5
  a[2] := 7
  b := 0
  byte[@a][x] := a[x := 2]
  return byte[@a][1] * 10 + byte[@a][2]
PUB wordtarget
  x := 1
  word[@a][x] := (word[@x][0] := 2)
  return word[@a][1] * 10 + word[@a][2]
PUB wordcompare(v)
  w := 5
  return (w >= v)
PUB byteminset(v)
  b := 5
  return b #>= v
PUB notindex(v)
  a[1] := 0
  a[3] := 0
  a[(not v) & 3]~~
  return a[1] * 10 + a[3]
PUB repview | k
  k := 0
  x := 0
  repeat x.byte[1] from 1 to 3
    k := k * 10 + x.byte[1]
  return k * 1000 + x
