{{ A comment never changes the code: each comment here ends in a line
   splice (a backslash, blanks after one, "??/") or holds "*/" or "/*". \
}}
CON
  A = 1   ' con \
  B = 2   ' blanks after \   
  C = 4   ' trigraph ??/
VAR
  long v   ' var \
  long w
DAT
d1      long 8   ' dat \
d2      long 16
PUB quoted : r | x   ' header \
'' doc \
  x := 1  ' code \
  x += 10
  x += 100 ' blanks \  
  x += 1000
  x += 10000 ' ??/
  x += 0 ' an "unclosed string \
  r := x + 100000

PUB braces : r
  r := 1 { one line \ }
  r += 10
  {  a block *\
/ r += 100 /* }
  r += 1000
  { the block's
    last line *\
  }
  r += 10000 { ends */ here, "unclosed }
  r += 100000

PUB declared
  v := 32
  w := 64
  return A + B + C + d1 + d2 + v + w
