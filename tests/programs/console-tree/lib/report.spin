OBJ
  ser : "FullDuplexSerial"
  t   : "tally"

PUB show(value)
  ser.start(31, 30, 0, 115200)
  t.add(value)
  t.add(value)
  ser.str(string("twice "))
  ser.dec(t.total)
  ser.tx(13)
  ser.hex(t.total, 4)
  ser.tx(13)
  ser.bin(5, 4)
  ser.tx(13)
