' Values of expressions as Spin computes them: truth values, and/or evaluating
' both sides, write-back operators and assignments inside expressions, division
' by 0 and -1, shift counts outside 0..31.
VAR
  long calls, cog, v, w
  long arr[4]
  byte bytes[4]

PRI count(x)
  calls++
  return x

PUB lessvalue(a, b)
  return a < b

PUB truthmask(a, b)
  ' (a > b) & 5 is 5 or 0
  return (a > b) & 5

PUB truthsum(a, b)
  result := (a == b) + (a <> b) * 2 + (a =< b) * 4 + (a => b) * 8

PUB andor(a, b)
  result := (a and b) * 10 + (a or b)

PUB notcase(a)
  result := NOT a + (Not a == 0) * 10

PUB condition(a, b)
  if a < b AND not (a == 0) OR b == 99
    return 1
  return 0

PUB whileloop(n) | i
  i := 0
  repeat while i < n and i <> 7
    i++
  return i

PUB bothand
  ' both sides run even when the left decides
  calls := 0
  result := count(0) and count(1)
  result := result * 100 + calls

PUB bothor
  calls := 0
  if count(1) or count(1)
    result := 1000
  result += calls

PUB bothsetsx | x
  ' a or (x := 5) sets x even when a is true
  x := 0
  result := 1 or (x := 5)
  result := result * 10 + x

PUB stopcog(c)
  ' cogstop(cog~ - 1) passes cog - 1 and clears cog
  cog := c
  result := count(cog~ - 1)
  result := result * 10 + cog

PUB postset(x)
  result := x~~ + 1
  result := result * 100 + x

PUB signext(x) | y
  y := ~x + 1000
  result := y * 1000 + x

PUB signextword(x) | y
  y := ~~x + 1
  result := y + x

PUB incdec(x) | y
  y := ++x * 10
  y += x++
  y += --x * 1000
  y += x-- * 10000
  result := y * 10 + x

PUB randomstep(x) | y
  y := ?x
  result := y == x

PUB chain | a, b
  a := b := 3
  result := a * 10 + b

PUB inner | x, y
  y := (x := 4) * 10 + 1
  result := y + x

PUB rotateassign(v0) | r
  v := v0
  r := (v <-= 4) & $F
  result := r * 1000 + (v & $FFF)

PUB opassign(x) | y
  y := (x += 5) * 2
  y += (x //= 4)
  y += (x >>= 1) * 100
  result := y * 10 + x

PUB compareassign(x) | y
  y := (x === 3) + 10
  result := y * 10 + x

PUB bytesaddress
  return @bytes

PUB targets(p) | i
  ' an element, memory and a view as targets inside expressions
  arr[1] := 7
  bytes[2] := 9
  i := arr[1]~ + byte[p][2]++
  result := i * 100 + arr[1] * 10 + bytes[2]

PUB viewtarget | x
  w := $0102
  x := w.byte[0]++ + w.byte[1]~
  result := x * 10000 + w

PUB widthsum(col, width) | offset
  offset := col + 4 + width := lookupz(width: 10, 20, 30)
  result := offset * 100 + width

PUB divide(a, b)
  return a / b

PUB modulo(a, b)
  return a // b

PUB divassign(a, b)
  a /= b
  return a

PUB modassign(a, b)
  a //= b
  return a

PUB divconst(a)
  return a / 4 + a // 3

PUB divgoeson(a)
  ' the program runs on after a division by zero
  result := a / 0 + a // 0 + 1

PUB shl(a, n)
  return a << n

PUB shlassign(a, n)
  a <<= n
  return a

PUB shr(a, n)
  return a >> n

PUB regbits | y
  ' a register bit as the target of a write-back operator inside an expression
  outa[3] := 1
  y := outa[3]~ + 1
  result := y * 10 + outa[3]

PUB opvalue(k, x, y)
  ' each assignment operator inside an expression: its value is the new x
  case k
    0:
      result := (x -= y) + 1
    1:
      result := (x *= y) + 1
    2:
      result := (x /= y) + 1
    3:
      result := (x //= y) + 1
    4:
      result := (x &= y) + 1
    5:
      result := (x |= y) + 1
    6:
      result := (x ^= y) + 1
    7:
      result := (x <<= y) + 1
    8:
      result := (x >>= y) + 1
    9:
      result := (x ~>= y) + 1
    10:
      result := (x ->= y) + 1
    11:
      result := (x <-= y) + 1
    12:
      result := (x ><= y) + 1
    13:
      result := (x #>= y) + 1
    14:
      result := (x <#= y) + 1
    15:
      result := (x |<= y) + 1
    16:
      result := (x >|= y) + 1
    17:
      result := (x **= y) + 1
    18:
      result := (x === y) + 1
    19:
      result := (x <>= y) + 1
    20:
      result := (x =<= y) + 1
    21:
      result := (x =>= y) + 1
    22:
      result := (x or = y) + 1
    23:
      result := (x and = y) + 1
    24:
      result := (x := y) + 1
    25:
      result := (x += y) + 1
    26:
      result := (x <= y) + 1
    27:
      result := (x >= y) + 1

PUB randomback(x) | y
  y := x?
  result := y == x
