CON
  SIZE = 4
VAR
  long count
  byte buf[SIZE] ' input
  word a, b[4], c
PUB start(pin, baud) : ok
PRI blink
PRI idle()
PUB go : r | bar, x
