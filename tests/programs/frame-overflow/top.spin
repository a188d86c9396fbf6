{{ A method whose frame does not fit the stack its cog was started with (on the
   chip it would run on over the memory after the stack): the program stops
   with a message and status 1. }}
VAR
  long small[4]

PUB main
  cognew(deep, @small)
  repeat

PRI deep | buf[40]
  long[@buf][39] := 1
