' Declaration forms of published objects: CON enumerations and lists, object
' arrays, C++ keywords as names of members, methods and parameters, DAT repeat
' counts and expressions, and assembly lines in DAT.
CON
  #0, RED, GREEN, BLUE
  #10, TEN, SKIP[3], THIRTEEN
  ONE = 1, TWO = 2
  #5, FIVE, #20, TWENTY, TWENTYONE

CON
  #0, ZERO, NINE = 9, ONEAGAIN

OBJ
  leds[2] : "led"

VAR
  long class

PUB new(char)
  class := char
  return class

PUB elements
  leds[0].set(1)
  leds[1].set(2)
  return leds[0].get * 10 + leds[1].get

PUB repeated(i)
  return zeros[i] * 100 + ones[i]

PUB expression(i)
  return expr[i]

PUB entryaddress
  if @entry <> 0
    return 1

PUB startassembly
  return cognew(@entry, @mailbox)

PUB colors
  return RED + GREEN * 10 + BLUE * 100

DAT
  zeros byte 0[4]
  ones  long 1[3], 7
  expr  long RED + 2, 1 << 4, -TWO
  mailbox long 0
        org 0
  entry mov dira, #1
  :loop jmp #:loop
