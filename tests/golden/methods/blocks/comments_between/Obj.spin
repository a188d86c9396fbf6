CON
  ' about the constants
PUB main | a
  a := 1
      ' deep comment
' column zero comment
  ''doc comment
  '
  a := 2
  if a
    a := 3
  ' between levels
  a := 4
