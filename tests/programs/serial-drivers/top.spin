' --serial-drivers translates the serial object from its source instead of
' taking the console stand-in: this FullDuplexSerial is a Spin-timed one of the
' case's own, which marks its numbers with "#" (the stand-in would not), and
' the serial bridge shows what it sends on pin 30. The expected output is the
' chip's (recorded with the reference compiler and the simulator:
' BAUD=9600 run-on-chip top.spin), its 13s shown as line ends.
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  ser : "FullDuplexSerial"

PUB main | i
  ser.start(31, 30, 0, 9600)
  ser.str(string("squares:", 13))
  repeat i from 1 to 4
    ser.dec(i * i)
    ser.tx(13)
