' DAT forms of published objects: a size override inside a line, a float
' value, the address of a label as data (its offset in the object, which @@
' turns into the address), and a forward link.
PUB item(i)
  return mixed[i]

PUB floatbits
  return half

PUB throughlink(i)
  return byte[@@here][i]

PUB forward
  return long[@@ahead]

DAT
  mixed byte $AA, word $CCBB, $DD
  half  long 1.5
  here  long @mixed
  ahead long @later
  later long 99
