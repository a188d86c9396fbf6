CON
  Max = 10
  LIMIT = MAX + max
  COMBO = Max + Other
VAR
  byte buf[MAX], tmp[max + 1]
