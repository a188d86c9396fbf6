OBJ
  ser : "FullDuplexSerial"

PUB show
  ser.str(string("first "))
  ser.dec(negx)
  ser.tx(" ")
  ser.dec(negx + 1)
  ser.tx(13)
