CON
  Size = 4
  NEG = -1
OBJ
  io : "serial"
DAT
vals    long SIZE * 2, 1 << 4, -size, $10 | %01, 7 // 2, |< 3, 16 >> 2
bytes   byte SIZE * 100, NEG, size + 1, io#N, (1 + 2) * 3
words   word io#N + 1, 1 + 2 << 3, - -1, true
longs   long $8000_0000 | 1, io#N, 1 == 1
