VAR
  long a, b
  word w

PUB f(p, i) | x
  x := @byte[p][i]
  x := @long[p] + @word[p][2]
  long[p][i] := 5
  word[p][i]++
  x := byte[p][i] + long[@a][1]
  -long[p][1]
  long[p][1]~
  x := \long[p][i]
  if long[p][i] > 1
    byte[p][1] := word[@w][0]
  x := lookup(i: long[p][0], byte[p][1])
  case long[p][i]
    1: x := 1
  long[p][i] |= 3
  bytemove(@byte[p][1], @long[p][2], 4)

PUB g(i) | x
  a[1] := 5
  x := w[1] + a[i]
  x := @a[1] + @w[i]
  b[i]++

PUB views(i) | x
  x := a.BYTE[1] + b.Word[i] + a.long + w.byte
  a.LONG[0] := 3
