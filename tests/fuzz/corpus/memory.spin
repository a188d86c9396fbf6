VAR
  long buf[8]
  byte text[20]

PUB mem | p
  p := @buf
  long[p][2] := 5
  byte[@text] := "A"
  word[p] := $FFFF
  buf.byte[3] := 1
  text[2] := byte[p + 1]
  bytemove(@text, string("hi", 13), 3)
  longfill(@buf, 0, 8)
  p := strsize(@text)
  p := lookup(p: 1, 2, 3..5)
  p := lookdownz(p: 5..1)
  p := @@p
