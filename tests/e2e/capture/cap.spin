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
  r += long[@main] + long[@main][1] + long[@@other]
  r += READ * 100
