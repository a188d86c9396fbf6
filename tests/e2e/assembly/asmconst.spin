' Constants that another object's assembly takes as operands.
CON
  COUNT = 3
  LIMIT = 300

PUB none
