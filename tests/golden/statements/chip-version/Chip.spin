' The chip's version number, written in any letter case, in a test and as a value.
PUB check : ok
  ok := (chipver == 1)
  if CHIPVER <> 1
    abort 0

PUB version
  return ChipVer + 0
