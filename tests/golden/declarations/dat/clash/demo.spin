CON
  ADDR = 56     ' runtime names
OBJ
  sio : "serial"
VAR
  long count
DAT
count  long 7
sio    byte 1, 2
first  long 1
second long first, 2
spin_base long ADDR, @spin_base
