' The object of version 1.4, beside one of version 1.
CON
  VERSION = 14
PUB get
  return 140
