CON
  S = "x"
PUB q
  result := string("unterminated
  return @
