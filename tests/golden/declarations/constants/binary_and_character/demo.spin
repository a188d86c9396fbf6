CON
  MASK = %1010_0101
  QUAD = %%3210
  NONE = %
  LETTER = "A"
  PAIR = "AB"
  QUOTE = "'"
  BITS = %0001 | %00001
  ZERO = %%0 ' nothing set
