CON
  N = 5
DAT
speed   long 100
table   word 1, 2, 3
        word 4, 5 ' more
flags   byte %101, $F_F
hold    ' nothing yet
        long 7
vals    byte N, 2
VAR
  long spare
DAT
        byte 9
