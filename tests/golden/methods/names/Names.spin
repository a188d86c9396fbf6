OBJ
  ser : "Serial"

PUB run(x) : r | new, char, time, buf[4]
  new := ser#BAUD * 2
  char := ser.delete + ser.time(new)
  time := @char
  repeat new from 0 to 3
    buf[new] := char
  Result := time
  RESULT += x
  return

PUB plain(x) : ' no return name here
  result := x + ser#BAUD
  Result++

PUB glued(x):ok
  RESULT := x
