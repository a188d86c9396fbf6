CON
  PIN = 16
VAR
  long count
PRI helper
  count++
PUB Start(pin, times) : ok | i
  repeat times
    helper
  ok := count
PUB other
