{{ A memory access at an address outside the hub: the program stops with a
   message and status 1. }}
PUB main | p
  p := $7FFF_FFF0
  result := byte[p]
