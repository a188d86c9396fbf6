{{ Comments ending in a line splice: \
   a doc line \
}}
CON
  A = 1   ' con \
  B = 2   ' blanks after \   
  C = 3   ' trigraph ??/
VAR
  long v   ' var \
  long w
DAT
d1      long 5   ' dat \
d2      long 6
PUB start : r | x   ' header \
'' doc \
  x := 1  ' code \
  x += 10
  { brace \ }
  x += 100
  {  block *\
/ x += 1000 /* }
  x += 10000
  r := x + A + B + C + d1 + d2 + v + w  ' last \
