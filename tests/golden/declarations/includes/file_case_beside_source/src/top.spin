OBJ
  sio : "serial"
