PUB waits(p, pin) | k
  repeat while byte[p++]
  repeat until ina[pin]
  repeat k from 1 to 3
  repeat 4
  repeat
  until k
  if k
  else
    k := 1
  case k
    1:
    2: k := 0
  return p

PUB halt
  repeat
