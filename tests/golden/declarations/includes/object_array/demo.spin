CON
  COUNT = 2
OBJ
  led[4] : "led"
  sio : "serial"
  pwm[COUNT] : "pwm.spin"
  ext[sio#N + 1] : "led" ' more leds
  bad[] : "nothing"
