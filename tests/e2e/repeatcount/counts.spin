' repeat n takes its count once, as an unsigned number: 0 runs no pass, and a
' negative count or one of $8000_0000 and above runs until a quit leaves it.
PUB passes(n, limit)
  repeat n
    if ++result == limit
      quit

PUB forever(limit)
  repeat -1
    if ++result == limit
      quit

PUB countonce(n)
  repeat n
    n := 1
    result++
