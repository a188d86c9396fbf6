' An object named with dots is the file of that whole name with ".spin", as
' the reference compiler reads it: two versions of one object stay two.
OBJ
  new : "part v1.4"
  old : "part v1"
PUB versions
  return new#VERSION * 100 + old#VERSION

PUB values
  return new.get + old.get
