CON
  Baud = 9600
  #1, ModeA, ModeB
PUB Start(RxPin) : Okay
  return RxPin
PUB str(p)
  return p
PRI hidden
