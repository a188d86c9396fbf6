CON
  K = $1234
OBJ
  io : "serial"
DAT
tbl     byte $AA, word $CCBB, $DD
longs   byte 1, long -2
named   byte word K, io#N
wide    word 1, long $11223344, byte 7
narrow  long 1, byte 2, word 3
chars   byte word "ab"
line    word $1234
        byte 5
