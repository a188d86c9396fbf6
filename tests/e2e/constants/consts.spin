' CON forms in both files: literals of every base, negative values,
' expressions, a forward reference, a VAR array sized by a constant, and a
' float literal.
CON
  DEC_VALUE = 1_000
  HEX_VALUE = $FF_FF
  BIN_VALUE = %1010
  QUAD_VALUE = %%123
  CHAR_VALUE = "A"
  NEGATIVE = -1
  FORWARD = LATER + 1
  LATER = 2
  SIZE = BIN_VALUE - 2

VAR
  byte buf[SIZE]

PUB sum
  return DEC_VALUE + HEX_VALUE + BIN_VALUE + QUAD_VALUE + CHAR_VALUE + NEGATIVE + FORWARD

PUB fill | i
  repeat i from 0 to SIZE - 1
    buf[i] := i
  return buf[SIZE - 1]

PUB floatbits | y
  y := 1.5
  return y

PUB notstatement(x)
  not x
  return x
