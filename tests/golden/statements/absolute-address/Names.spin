OBJ
  ser : "serial"
DAT
table   long @one, @two
one     byte "one", 0
two     byte "two", 0
PUB show(i) | p
  ser.str(@@table[i])
  p := @@table[0]
  p := @@long[@table][i] + 1
  p := @@p
  return strsize(@@table[1])
