' CON definitions written without blanks around "=".
CON
  rate=5
  mode=xtal1 + pll16x
  size =rate*2

PUB values
  return rate + size * 100

PUB clock
  return mode
