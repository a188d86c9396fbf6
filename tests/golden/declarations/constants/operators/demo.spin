CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000
  SH = $F0 >> 4
  SA = -16 ~> 2
  MASK = |< 5
  TOP = >| MASK
  MOD = 10 // 3
  BIG = LIMIT + 1 #> 5
  LIMIT = 3
  ROT = 1 -> 1 + 2
  PREC = 1 + 2 << 3
  BITS = 3 * 6 & 5
  NOT_ = !MASK
  SAME = LIMIT == 3
  NE = 1 <> 2
  BOTH = SAME and NE
  ON = true
  OFF = False
  OC = io#BAUD
  SQ = ^^ 16
  WRAP = 1 << 32 + (1 << 33)
  REV0 = 1 >< 0
  REVW = $FFFF >< 40
  MH = $FFFF_FFFF ** 1
  MHS = -7 ** 3
  SQN = ^^-1
  KEEP = 5 ** 3 + (1 >< 4)
  PART = io#BAUD + (1 >< 0)
  SHO = 1 << io#BAUD
OBJ
  io : "serial"
