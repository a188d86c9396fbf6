OBJ
  ser : "FullDuplex"
  leds[4] : "led"

VAR
  long count, stack[32]
  word flags
  byte buf[16], last

PUB start
  ser.start(31, 30, 0, 115200)
  leds[0].on
  count := ser.rx
