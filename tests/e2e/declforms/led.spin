' One element of an object array.
VAR
  long level

PUB set(x)
  level := x

PUB get
  return level
