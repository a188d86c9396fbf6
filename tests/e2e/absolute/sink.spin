' Takes a string by its address, as a serial driver's str does.
VAR
  long n
  byte buf[16]

PUB str(p)
  n := 0
  repeat while byte[p] <> 0
    buf[n] := byte[p]
    n := n + 1
    p := p + 1

PUB count
  return n

PUB char(i)
  return buf[i]
