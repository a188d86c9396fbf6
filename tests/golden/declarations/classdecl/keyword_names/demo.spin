CON
  char = 1
  new = char + 1
  #0, union, BYTE
OBJ
  delete : "serial"
VAR
  long int, register[char]
  Byte class
  WORD default
DAT
static  long new, 2
SHR     byte 1
