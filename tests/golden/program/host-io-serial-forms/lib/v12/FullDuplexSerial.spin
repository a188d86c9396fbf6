{{ dec in release 1.2's form: NEGX is set aside before the value is negated. }}
PUB tx(c)

PUB dec(value) | edge
  edge := value == NEGX
  if value < 0
    value := -(value + edge)
    tx("-")
