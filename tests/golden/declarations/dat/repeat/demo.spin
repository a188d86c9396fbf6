CON
  N = 3
OBJ
  io : "serial"
DAT
zeros   byte 0[8]
ones    byte 1[3], 2
mixed   word 5, 0[2], 7
tail    long 1, 0[N]
lead    long 0[2], 0
none    byte 9[0]
big     byte 0[4096]
unknown long 4[io#N]
str     byte "ab"[2], 0
exprs   long N * 2[2]
held    byte 0[2] ' zeros, then a comment
        byte 5
huge    byte 1[40000]
