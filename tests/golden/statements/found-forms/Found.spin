' Forms whose C++ text follows the chip's evaluation: a write-back statement on
' a place with an effect, a store into a byte whose value is used, and= beside
' an assignment, a lookup list with effects, descending and negative case
' ranges, a repeat-from on an element and with bounds that have effects, not
' behind an operator and as a statement, and the fills in Spin's order.
VAR
  long x, y, a[4], i
  byte b

PUB forms(p, q) | k
  k := 0
  -a[i++]
  ++a[i~]
  a[i++] and= p
  x and= (x := 0) + 1
  y := (b := p) + (b += q)
  y := lookup(p: x++, x++, 3..5)
  case p
    -3..0: y := 1
    9..7, 12: y := 2
  repeat a[1] from 1 to 3
    k += a[1]
  repeat i from x to (x := 3) step q
    k++
  x := p #> not q
  not x
  bytefill(@a + i++, i++, i++)
