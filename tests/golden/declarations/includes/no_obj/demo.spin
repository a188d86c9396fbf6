VAR
  long x
