{{ Division assignments by 0 and -1, as plain division computes them.
   stdout holds what the chip printed for this program (recorded from the
   chip's ROM interpreter: its serial output, line ends aside). }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  ser : "FullDuplexSerial"

VAR
  long v, arr[2]
  word w
  byte b

PUB main | x, z, m, i
  ser.start(31, 30, 0, 115200)
  z := 0
  m := -1
  x := 7
  x /= z
  show(string("7 /= 0"), x)
  x := 7
  x //= z
  show(string("7 //= 0"), x)
  x := NEGX
  x /= m
  show(string("NEGX /= -1 is NEGX"), x == NEGX)
  x := NEGX
  x //= m
  show(string("NEGX //= -1"), x)
  x := 9
  x /= m
  show(string("9 /= -1"), x)
  v := 7
  v /= z
  show(string("hub 7 /= 0"), v)
  v := -7
  v //= z
  show(string("hub -7 //= 0"), v)
  v := NEGX
  v /= m
  show(string("hub NEGX /= -1 is NEGX"), v == NEGX)
  w := 500
  w //= z
  show(string("word 500 //= 0"), w)
  b := 200
  b /= m
  show(string("byte 200 /= -1"), b)
  arr[1] := 8
  i := 0
  arr[++i] /= z
  show(string("arr[++i] /= 0"), arr[1])
  long[@arr][1] := -9
  long[@arr][1] //= z
  show(string("long[@arr][1] //= 0"), arr[1])
  v := 12
  v.word[0] /= z
  show(string("v.word[0] /= 0"), v)
  frqa := 21
  frqa /= z
  show(string("frqa /= 0"), frqa)
  frqa := -21
  frqa //= m
  show(string("frqa //= -1"), frqa)
  v := 7
  x := (v /= z) + 1
  show(string("(v /= 0) + 1"), x)
  v := 50
  v /= \zero
  show(string("hub 50 /= \zero"), v)
  v := 50
  v //= \minus
  show(string("hub 50 //= \minus"), v)
  w := 60
  w //= \zero
  show(string("word 60 //= \zero"), w)
  frqa := 70
  frqa /= \zero
  show(string("frqa /= \zero"), frqa)
  x := 80
  x /= \zero
  show(string("local 80 /= \zero"), x)
  x := 80
  x //= \minus
  show(string("local 80 //= \minus"), x)
  ser.str(string("end", 13))

PRI zero
  return 0

PRI minus
  return -1

PRI show(label, value)
  ser.str(label)
  ser.str(string(": "))
  ser.dec(value)
  ser.tx(13)
