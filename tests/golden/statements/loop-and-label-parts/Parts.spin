' Parts of a statement written on their own: the start, bound and step of a
' repeat-from header, the count of a repeat, the call of an abort trap and the
' values of case labels. The statements below a "kept" line compute Spin's
' value as the token rewriting writes them and keep that text.
CON
  K = 4

VAR
  long arr[4]

PUB headers(n, a, d) | i, x
  ' kept
  repeat i from 0 to 9 step 2
    x++
  repeat i from K - 1 to n * 2
    x++
  repeat arr from 0 to n ~> 1
    x++
  repeat n - 1
    x++
  ' written from the tree
  repeat i from 0 to n - 1 << 2
    x++
  repeat i from a & $F + 1 to n step d << 1 + 1
    x++
  repeat i from n == a to n / d step 1 << n
    x++
  repeat a & $F + 1
    x++

PUB traps(n, a) | x
  ' kept
  \headers(n + 1, a, 2)
  x := \headers(n, a, 2)
  ' written from the tree
  \headers(n << 1 + 1, a & 1 == 1, 2)
  x := \headers(a & $F + 1, n // a, 2)
  \\headers(n << 1 + 1, a, 2)

PUB labels(v, m) | x
  case v
    ' kept
    1, 3..5: x := 0
    12..10: x := 1
    ' written from the tree
    K * 2, K + 3 << 2: x := 2
    %11 & 1 + 40: x := 3
    50..K << 4 + 1: x := 4
    other: x := 5
  case v
    ' kept
    m * 2: x := 0
    ' written from the tree
    m + 1 << 2: x := 1
    v / m, 12: x := 2
    2..m == 1: x := 3
