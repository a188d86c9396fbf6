{{ dec(NEGX) and dec(NEGX + 1) through the FullDuplexSerial stand-in, whose
   number output follows the dec form of the FullDuplexSerial source that each
   OBJ entry names: "none/FullDuplexSerial" is found nowhere; showfirst and
   showfixed, found in the library folders, have one of the first release's
   form and one of release 1.2's form beside them. The chip's answers with
   the published drivers: the first release prints "-0 -2147483647", release
   1.2 "-2147483648 -2147483647". }}
OBJ
  ser : "none/FullDuplexSerial"
  one : "showfirst"
  two : "showfixed"

PUB main
  ser.str(string("none  "))
  ser.dec(negx)
  ser.tx(" ")
  ser.dec(negx + 1)
  ser.tx(13)
  one.show
  two.show
