{{ Constant expressions fold as the reference compiler folds them: shift and
   rotate counts modulo 32, and "><", "**" and "^^" whose folds differ from
   what the chip computes at run time; floats as IEEE single precision, with
   infinities and NaNs. }}
CON
  SHL32 = 1 << 32
  SHL33 = 1 << 33
  SHLNEG = 1 << -1
  SHR33 = $F0 >> 33
  SAR33 = NEGX ~> 33
  ROR33 = $12345678 -> 33
  ROLNEG = $12345678 <- -1
  REV0 = 1 >< 0
  REV32 = 1 >< 32
  REV33 = 1 >< 33
  REVNEG = 1 >< -1
  REV40 = $FFFF >< 40
  REV63 = $8000_0001 >< 63
  REV16 = $12345678 >< 16
  MHONE = $FFFF_FFFF ** 1
  MHNEG = -7 ** 3
  MHCARRY = -1 ** -1
  MHBIG = $DEAD_BEEF ** $CAFE_BABE
  MHMIN = NEGX ** NEGX
  SQNEG = ^^-1
  SQALL = ^^$FFFF_FFFF
  SQMAX = ^^POSX
  DECOUT = |< 33
  ENCALL = >| -1
  ABSMIN = ||NEGX
  LIMS = -5 #> 3 + (-5 <# 3)
  MODS = -7 // 2 + (7 // -2) * 10
  MIXED = (1 >< 0) + (-7 ** 3) + (1 << 33)
  FINF = 1.0 / 0.0
  FNINF = -1.0 / 0.0
  FNAN = 0.0 / 0.0
  FOVER = 3.0e38 * 10.0
  TBIG = trunc(1.0e10)
  SHOBJ = 1 << c#N
  NANEQ = FNAN == 1.0
  NANMIN = FNAN <# 1.0
OBJ
  c : "counts"
PUB folded(i)
  return lookupz(i: constant(1 >< 0), constant(-7 ** 3), constant(^^-1), constant(1 << 33), constant($FFFF >< 40))
PUB runtime(i) | one, zero, seven, three, minus
  one := 1
  zero := 0
  seven := -7
  three := 3
  minus := -1
  return lookupz(i: one >< zero, seven ** three, ^^minus, 1 >< 0, -7 ** 3)
