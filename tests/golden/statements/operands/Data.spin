CON
  SIZE = 4

VAR
  long buf[SIZE]
  long count

OBJ
  led : "pin"

DAT
  table byte 1, 2, 3
  one long 7

PUB main | p, c
  p := @buf
  p := @count
  p := @buf[2]
  byte[p] := $FF
  c := byte[p][1]
  c := long[p]
  c := table[1] + one
  c := buf
  c := Count
  c := count.byte[1]
  c := "A"
  c := %1010 + 1_000
  p := string("hi", 13)
  p := string("a", SIZE, "b" + 1, 48 + 7, $20 | 1)
  p := string("x", led#LEVEL)
  Start
  led.on(3)
  c := constant(SIZE * 2)
  buf[0] := Start

PRI Start
  result := SIZE
