CON
  OFFSET = 8
DAT
neg   long -1
pair  long -$10, -%11
mixed word 5, -OFFSET, - 2, -offset
minus long -
big   byte 256, $FF, -1, %%10000
mask  long $FFFF_FFFF, $7FFF_FFFF, 0
