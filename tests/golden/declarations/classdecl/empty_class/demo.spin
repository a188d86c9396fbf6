DAT
v long 1
