' Method blocks as Spin reads them: bodies at any indentation, column 0
' included; blocks under statements on case-label lines; loops without a body.
VAR
  long col, flag
  byte text[8]

PUB length(p) | n
n := 0
repeat while byte[p]
  n++
  p++
return n

PUB sign(x)
 if x > 0
  result := 1
 elseif x < 0
  result := -1

PUB skip(p)
  repeat while byte[p++] == " "
  return p

PUB settle(p) | k
  k := 0
  repeat until byte[p][k++] == 0
  return k

PUB fill
  bytemove(@text, string("ab  cd"), 7)
  return @text

' A display driver's character handler: flag remembers a pending command.
PUB out(c)
  case flag
    $00: case c
           $08: if col
                  col--
                else
                  col := 40
           $09: repeat
                  col++
                while col & 7
           $0A..$0C: flag := c
                     return
           other: col++
    $0A: col := c // 40
    OTHER: col := 0
  flag := 0

PUB column
  return col

PUB setcol(c)
  col := c
