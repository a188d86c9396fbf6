' Forms the reference compiler reads that a strict reading splits: blanks inside
' an assignment operator, "^" against a name, an object array called without an
' index, the address of a view, a name after a lookup's colon, a range of
' characters as a case label, the trap of a built-in.
OBJ
  v[4] : "Part"
VAR
  long grid[8]
  long InsertMode
PUB forms(t, i) | a
  t / = 2
  t * = 3
  t // = 5
  t << = 1
  t ~> = 1
  t == = 0
  InsertMode^ = 1
  InsertMode^=1
  a := InsertMode^t
  v.start(t)
  v[1].start(t)
  a := @grid.word[i * 2]
  a := @a.byte[1]
  a := lookup(i:pll1x, pll2x)
  a := lookupz(i: xtal1, 5)
  case a
    "#".."~": a := 0
    " ": a := 1
  \bytefill(@grid, 0, 32)
  a := \strsize(@grid)
  \forms(t, i)
