OBJ
  term : "Parallax Serial Terminal"
PUB main
  term.Start(9600)
  term.Str(string("ok", 13))
