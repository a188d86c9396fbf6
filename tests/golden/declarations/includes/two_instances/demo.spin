OBJ
  left  : "motor"
  right : "motor"
  sio   : "serial"
