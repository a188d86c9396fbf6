' A parent calling its child in other letter cases.
OBJ
  SER : "seriallike"

PUB Go
  result := ser.START(3, 1, 2, 19200)
  result += SER.pins * 10000

PUB Size
  return Ser#BUFSIZE
