' An index past a label reaches the data after it: a[2] is b's 3.
DAT
a       long 1, 2
b       long 3
c       byte 4
PUB third
  return a[2]
PUB fifth
  return byte[@a][12]
