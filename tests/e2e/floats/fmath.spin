' A small float library on IEEE-754 single-precision bit patterns, as Spin
' float libraries work: add and multiply of normal numbers (and zero), the
' result truncated to 24 bits of mantissa. Every group is written out, so the
' code means the same in any reading.
PUB fadd(a, b) | sa, sb, ea, eb, ma, mb, t
  if (a & $7FFF_FFFF) == 0
    return b
  if (b & $7FFF_FFFF) == 0
    return a
  sa := a >> 31
  sb := b >> 31
  ea := (a >> 23) & $FF
  eb := (b >> 23) & $FF
  ma := (a & $7F_FFFF) | $80_0000
  mb := (b & $7F_FFFF) | $80_0000
  if ea < eb
    t := ea
    ea := eb
    eb := t
    t := ma
    ma := mb
    mb := t
    t := sa
    sa := sb
    sb := t
  if (ea - eb) > 24
    mb := 0
  else
    mb := mb >> (ea - eb)
  if sa == sb
    ma := ma + mb
  else
    ma := ma - mb
    if ma < 0
      ma := -ma
      sa := sb
  if ma == 0
    return 0
  repeat while ma => $100_0000
    ma := ma >> 1
    ea := ea + 1
  repeat while ma < $80_0000
    ma := ma << 1
    ea := ea - 1
  return (sa << 31) | (ea << 23) | (ma & $7F_FFFF)

PUB fmul(a, b) | s, e, ma, mb, hi, lo
  if (a & $7FFF_FFFF) == 0
    return 0
  if (b & $7FFF_FFFF) == 0
    return 0
  s := (a ^ b) >> 31
  e := ((a >> 23) & $FF) + ((b >> 23) & $FF) - 127
  ma := (a & $7F_FFFF) | $80_0000
  mb := (b & $7F_FFFF) | $80_0000
  hi := ma ** mb
  lo := ma * mb
  if hi => $8000
    ma := (hi << 8) | (lo >> 24)
    e := e + 1
  else
    ma := (hi << 9) | (lo >> 23)
  return (s << 31) | (e << 23) | (ma & $7F_FFFF)
