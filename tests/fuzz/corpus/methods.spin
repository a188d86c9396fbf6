PUB main | i, j[4], k
  i := 0
  repeat
    i++
  while i < 10
  repeat j from 0 to 3 step 1
    j[k] := i * k
  repeat 5
    k += 2
  return i

PRI helper(a, b) : r | t
  t := a <# b
  r := t #> 0
  result := \main
  abort r
