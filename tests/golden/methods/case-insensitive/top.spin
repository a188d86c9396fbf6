CON
  MaxLen = 10
  Other = maxlen * 2 + SER#baud
  Twice = ser#MODEB
OBJ
  Ser : "Child"
VAR
  long Count, Buf[MAXLEN]
  byte Flags
DAT
  Table long 1, 2, MAXLEN
PUB Main(Arg) : Res | Loc
  COUNT := arg + LOC + maxlen + ser#BAUD
  ser.START(Arg)
  SER.Str(@BUF)
  res := TABLE[1] + flags + count
  RES := Helper(1) + other
  result := helPER
PRI Helper(x)
  return X
PRI Indexed | k
  Leds[k].START
  leds[K].STR(Ser#MODEA)
  Gone.Whatever(gone#Some)
OBJ
  LEDS[2] : "child"
  gone : "missing"
