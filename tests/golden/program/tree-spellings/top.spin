{{ One object reached by several spellings: parts/shared and PARTS/Shared from
   here and shared from beside it, Serial in the library folder as serial and
   SERIAL, and shared again through the library folder parts. Each is written
   once; an include that names it at another path than the one it was written
   at takes that path. }}
OBJ
  u    : "parts/user"
  s    : "parts/shared"
  t    : "PARTS/Shared"
  k    : "serial"
  side : "side"

PUB main
  return u.value + s.bump + t.bump + k.get + side.value
