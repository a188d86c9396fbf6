VAR
  long col, flag

PUB out(c) | i
  case flag
    $00: case c
           $00: repeat i from 0 to 2
                  col++
           $08: if col
                  col--
                else
                  col := 99
           $09: repeat
                  col++
                while col & 7
           $0A..$0C: flag := c
                     return
           other: Return c
    $0A: col := c // 4
    OTHER:
  flag := 0

PUB glued(x) | t
  case x
    "1"     :t := 5
    "2"     :case t
               1: t := 3
    x + 1   :if t
               t++
  return t
