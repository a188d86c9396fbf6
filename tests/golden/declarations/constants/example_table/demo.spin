CON
  MAX = 10
  MASK = $FF_FF
  LIMIT = MAX * 2 ' top
