CON
  BIG = 1_000_000
  HEX = $7FFF_FFFF
  HALF = 1.5
  MIX = 1_0.2_5
  SUM = 1_000 + $F_F
  _private = 3
  USE = _private * 2
