' about w
PUB w(a) | b ' sums
  ' first step
  b := a
