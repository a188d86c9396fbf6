{{ A program of three objects for spinxlat_add_program: adder beside it, the
   accumulator in the library folder, and the console stand-in for
   FullDuplexSerial. It ends with an abort (exit status 1) when the sum comes
   out wrong. }}
OBJ
  add  : "adder"
  acc  : "accumulator"
  term : "FullDuplexSerial"

PUB main
  term.start(31, 30, 0, 115200)
  acc.put(add.add(1, 2))
  acc.put(7)
  term.str(string("program: sum "))
  term.dec(acc.total)
  term.tx(13)
  if acc.total <> 110
    abort 3
