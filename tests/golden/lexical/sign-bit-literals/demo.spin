{{ Literals whose 32-bit pattern has bit 31 set are the chip's negative longs;
   below bit 31 they stay as written. }}
CON
  TOP = $8000_0000
  ALL = %1111_1111_1111_1111_1111_1111_1111_1111
  QUAD = %%3000_0000_0000_0000
  HUGE = 4_000_000_000
  LARGEST = $7FFF_FFFF
  SUM = $7FFF_FFFF + 1
  PRODUCT = $1234_5678 * $9ABC
  NEGATED = -NEGX
  SHIFTED = 3 << 30
  #$7FFF_FFFE, NEAR, LAST, WRAPS, AFTER

PUB main | x
  x := $FFFF_FFF9 // 4
  x := $8000_0001 / 3
  x := %1000_0000_0000_0000_0000_0000_0000_0000 | 1
  x := 3_000_000_000 + $7FFF_FFFF
  x := constant($7FFF_FFFF + 1)
  x := constant(NEGX - 1)
  x := posx + 1 + x
  x := x + $1234_5678 * $9ABC
  x := -NEGX
  case x
    $FFFF_0000..$FFFF_FFFF: x := -1
  return x < TOP
