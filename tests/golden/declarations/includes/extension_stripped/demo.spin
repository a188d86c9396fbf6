OBJ
  sio : "serial.spin"
  drv : "lib/motor.spin"
  cfg : "board.v2.spin"
  old : "v1.2/pins"
