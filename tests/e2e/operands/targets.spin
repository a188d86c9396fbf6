' Assignment targets of several tokens: array elements and memory views with
' assignment operators, unary statements, the abort trap, byte views of an
' element, the address of result, and recursion.
VAR
  long arr[4]
  long lv

PRI fail(v)
  abort v

PUB element(i)
  arr[i] := 10
  arr[i] >>= 1
  arr[i] += 3
  -arr[i]
  return arr[i]

PUB throughview | p
  p := @lv
  lv := 5
  long[p] += 5
  long[p]++
  byte[p][0] <<= 1
  word[p] #>= 30
  return lv

PUB trapintoelement(i)
  arr[i] := \fail(9)
  return arr[i]

PUB elementbyte
  arr[1] := $01020304
  return arr[1].byte[2]

PUB resultaddress | p
  p := @result
  long[p] := 33

PUB factorial(n)
  if n =< 1
    return 1
  return n * factorial(n - 1)

PUB addressinvar
  arr[2] := 20
  lv := @arr
  return long[lv][2]

PUB nestedviews | p
  arr[0] := @lv
  lv := 77
  p := @arr
  return long[long[p][0]]

PUB byteofvar(v)
  lv := v
  lv.byte[1]++
  return lv
