Pub main
pri helper(a)
OBJ
  sio : "serial"
VAR
  long x
PUB stop
PRI other
