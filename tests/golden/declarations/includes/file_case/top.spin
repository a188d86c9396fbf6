OBJ
  ser : "fullduplexserial"
  pins : "Pins"
  gone : "missing"
  mot : "lib/motor.spin"
  two : "FULLDUPLEXSERIAL"
CON
  BAUD = ser#BAUD
