CON
  LIMIT = 3
VAR
  long count
PUB get : v
  v := 7
DAT
  tbl   long 1, 2
        long 3
PUB put(x)
  result := x
DAT
  more  byte 5
