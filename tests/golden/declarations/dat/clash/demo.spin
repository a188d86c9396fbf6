OBJ
  sio : "serial"
VAR
  long count
DAT
count  long 7
sio    byte 1, 2
first  long 1
second long first, 2
