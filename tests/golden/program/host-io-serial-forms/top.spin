' The FullDuplexSerial stand-in takes the class of the dec form that the
' source found shows: beside (the first release's form), through -L (1.2's),
' found nowhere (the first release's).
OBJ
  first : "FullDuplexSerial"
  fixed : "v12/FullDuplexSerial"
  many[2] : "v12/fullduplexserial"
  gone : "gone/FullDuplexSerial"

PUB main
  first.dec(negx)
  fixed.dec(negx)
  gone.dec(negx)
