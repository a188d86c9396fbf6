' A table of string addresses in DAT, read with @@: the strings' absolute
' addresses, handed to another object.
OBJ
  ser : "sink"

DAT
table   long @one, @two, @three
one     byte "one", 0
two     byte "two", 0
three   byte "three", 0

PUB show(i)
  ser.str(@@table[i])
  return ser.count

PUB letter(i)
  return ser.char(i)

PUB size(i)
  return strsize(@@table[i])

PUB address(i)
  return @@table[i]

PUB third
  return @three
