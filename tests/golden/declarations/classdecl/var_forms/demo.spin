CON
  SIZE = 16
VAR
  long count
  byte buf[SIZE] ' input
  word a, b[4], c
  long
  long total, grid[SIZE * 2] 'grid
VAR ' more members
  byte flag
var long tail
  Long Mixed
  WORD w
  long mark[0] ' a place, no room
