' Constant expressions in CON values and DAT data keep Spin's precedence and
' TRUE; float(), trunc() and round() fold to their 32-bit results.
CON
  SHIFTED = 1 + 2 << 3
  MASKED = 3 * 6 & 5
  ISLESS = 1 < 2
  THREE = float(3)
  TRUNCATED = trunc(-2.7)
  ROUNDED = round(2.5)
  ROUNDEDDOWN = round(-2.5)

PUB shifted
  return SHIFTED

PUB table(i)
  return tbl[i]

DAT
  tbl long 1 + 2 << 3, 3 * 6 & 5, 2 | 4 * 3
