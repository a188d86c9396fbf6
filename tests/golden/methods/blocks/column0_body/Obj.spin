PUB zero(p) | n
n := 0
repeat while byte[p]
  n++
  p++
return n

PUB one(x)
 if x > 0
  result := 1
 else
  result := -1

PUB mixed(x)
    result := x
  if x
      result++
    result++
' a comment at column 0 closes nothing
      result++
result *= 2

DAT
  tbl long 1
