{{ One object reached by several spellings: parts/shared and PARTS/Shared from
   here and shared from beside it, Serial in the library folder as serial and
   SERIAL, and shared again through the library folder parts. Each is written
   once, under out/ at the folder of the name first met, and every include
   finds it. }}
OBJ
  pst  : "Parallax Serial Terminal"
  u    : "parts/user"
  s    : "parts/shared"
  t    : "PARTS/Shared"
  k    : "serial"
  side : "side"

PUB main
  pst.Start(115200)
  s.bump
  pst.Dec(u.value)
  pst.Str(string(" "))
  pst.Dec(s.bump * 100 + k.get)
  pst.Str(string(" "))
  pst.Dec(side.value)
  pst.Str(string(" "))
  pst.Dec(t.bump)
  pst.NewLine
