{{ A "-" right before a float literal folds into it: -1.0 is the float -1.0.
   Before a parenthesis, a float() or constant(), or as a binary operator, "-"
   is integer arithmetic on the bits, as on the chip. }}
CON
  NA = -1.0
  NB = -(1.0)
  NE = -NA
  NH = 3.0 - -1.0
DAT
table   long -1.0, -(1.0), - 0.5, -NA, 3.0 - -1.0
PUB literal
  return -1.0
PUB spaced
  return - 0.5
PUB scaled(y)
  return y * -2.0
PUB exponent
  return -1.0e1
PUB parenthesised
  return -(1.0)
PUB binary(y)
  return y - 1.0
PUB twice
  return - -1.0
PUB named
  return -NE
PUB namednegative
  return -NA
PUB builtin
  return -PI
PUB folded
  return constant(-(1.0))
PUB function
  return -float(3)
PUB absolute
  return ||-1.5
PUB stored | x
  x := -2.5
  return x
PUB entry(i)
  return table[i]
