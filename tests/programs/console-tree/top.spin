{{ Reads a count and a name from standard input; prints through two consoles.
   tally is used three times (twice here, once by report); report and tally
   are found in the library folder. }}
OBJ
  pst  : "Parallax Serial Terminal"
  sums : "tally"
  more : "tally"
  rep  : "report"

VAR
  byte name[32]

PUB main | n, i
  pst.Start(115200)
  pst.Str(string("How many? "))
  n := pst.DecIn
  repeat i from 1 to n
    sums.add(i)
    more.add(i * i)
  pst.Str(string("sum "))
  pst.Dec(sums.total)
  pst.Str(string(", squares "))
  pst.Dec(more.total)
  pst.NewLine
  pst.Str(string("Name? "))
  pst.StrIn(@name)
  pst.Str(string("Hello, "))
  pst.Str(@name)
  pst.NewLine
  rep.show(sums.total)
