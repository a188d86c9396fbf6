OBJ
  pst : "parallax serial terminal"
  ser : "FULLDUPLEXSERIAL.spin"
  plus : "FullDuplexSerialPlus"
  own : "own"
PUB go
  pst.start(115200)
  pst.char(pst#NL)
  ser.str(string("hi"))
  plus.GetDec
  own.run
