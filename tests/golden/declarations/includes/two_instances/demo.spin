OBJ
  left  : "motor"
  right : "motor.spin"
  sio   : "serial"
  spare : "motor"
  Motor : "Motor"
