{{ dec in the first release's form: a negative value is negated in place, so
   NEGX stays negative. NEGX in a comment or in another method does not count. }}
PUB tx(c)

PUB dec(value)
  if value < 0
    -value            ' NEGX stays NEGX
    tx("-")

PUB low
  return NEGX
