DAT
list long 1, 2
CON
  X = 3
DAT
     long X, 4
     long x
last byte 0
