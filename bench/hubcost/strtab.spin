' Hub access cost: a walk over a DAT table of string addresses (@@names[i]),
' summing the lengths and the characters of every string, byte by byte.
CON
  ROUNDS = 10_000_000
OBJ
  ser : "FullDuplexSerial"
PUB main | round, i, p, c, sum
  ser.start(31, 30, 0, 115200)
  sum := 0
  repeat round from 1 to ROUNDS
    repeat i from 0 to 7
      p := @@names[i]
      sum += strsize(p)
      repeat while c := byte[p++]
        sum += c
    sum &= $FF_FFFF
  ser.dec(sum)
  ser.tx(13)

DAT
names   long @s0, @s1, @s2, @s3, @s4, @s5, @s6, @s7
s0      byte "zero", 0
s1      byte "one", 0
s2      byte "two", 0
s3      byte "three", 0
s4      byte "four", 0
s5      byte "five", 0
s6      byte "six", 0
s7      byte "seven", 0
