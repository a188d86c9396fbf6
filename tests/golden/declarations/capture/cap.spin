CON
  width = 4
  HEIGHT = width + 1
OBJ
  gr : "gr"
DAT
  main long 7, width
  other long @main
  read long 5
PUB go : r
  r := gr.width(width) + gr.height + height + main
  r += long[@main] + long[@main][1] + long[other]
  r += READ * 100

OBJ
  gone : "nowhere"
  many[2] : "nowhere"

CON
  depth = 1
  size = 2

PRI unknown
  gone.depth(depth)
  many[1].size(size)
