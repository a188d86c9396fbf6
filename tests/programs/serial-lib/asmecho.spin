' The program of the serial-asm-* cases: through the assembly driver beside
' it, it asks with one byte ("?"), from which the host's serial bridge learns
' the rate (the driver cannot send and receive at once), reads standard input
' up to a ".", and only then prints some numbers, the input in capitals and
' its length.
OBJ
  ser : "asmserial"

VAR
  byte line[80]

PUB run(baud) | c, n, i
  ser.start(31, 30, baud)
  ser.tx("?")
  n := 0
  repeat while (c := ser.rx) <> "." and n < 79
    if c => "a" and c =< "z"
      c -= 32
    line[n++] := c
  ser.tx(13)
  ser.str(string("asm serial at "))
  ser.dec(baud)
  ser.tx(13)
  repeat i from 0 to 4
    ser.dec(i * 12_345_679 - 100_000)
    ser.tx(" ")
  ser.tx(13)
  ser.str(@line)
  ser.tx(13)
  ser.dec(n)
  ser.str(string(" bytes", 13))
  ser.flush
  ser.stop
