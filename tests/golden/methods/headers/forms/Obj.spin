PUB main
PRI start | i, j
PUB get : val
PUB set(v)
PUB add(x, y) : sum | tmp, buf[4]
  sum := x + y
