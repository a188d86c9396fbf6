' elseifnot is not a statement keyword of the translator: the line is
' written as it stands.
PUB pick(x)
  if x == 1
    result := 1
  elseifnot x
    result := 2
  else
    result := 3
