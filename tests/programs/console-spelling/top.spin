{{ Calls and constants of a stand-in in any letter case take its spelling. }}
OBJ
  pst : "parallax serial terminal"

PUB main
  pst.start(9600)
  pst.str(string("value "))
  pst.dec(-42)
  pst.char(pst#NL)
  pst.HEX(255, 2)
  pst.newline
