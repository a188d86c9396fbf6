OBJ
  near : "both"
  far  : "onlylib2"
  cased : "MIXED"
PUB go
  return near.which + far.which + cased.which
