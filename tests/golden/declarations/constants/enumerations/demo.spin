CON
  #0, IDLE, RUN, STOP
  #10, A[2], B, C = 99, D   ' a step and a definition
  E, F
  #100 ' a count alone defines nothing
  G
  #-1, NEG, ZERO
  H[3]
  I
CON
  J, K[4], L
CON Z
