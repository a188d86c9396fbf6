{{ A program of three objects for spinxlat_add_program: adder beside it, the
   accumulator in the library folder. It ends with an abort (exit status 1)
   when a sum comes out wrong. }}
OBJ
  add : "adder"
  acc : "accumulator"

PUB main
  acc.put(add.add(1, 2))
  acc.put(7)
  if acc.total <> 110
    abort 3
