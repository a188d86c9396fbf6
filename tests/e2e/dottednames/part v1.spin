' Version 1, whose name the name of version 1.4 begins with.
CON
  VERSION = 1
PUB get
  return 10
