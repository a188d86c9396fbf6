' Assembly and Spin cogs share the pins. Cog 0 (Spin) drives pins 16-23 and
' pin 6 and reads pins 4-15; the assembly cog waits for pin 6 with waitpeq,
' answers on pins 8-15 with the number on pins 16-23 plus one and raises pin
' 7; once pin 6 is low again it toggles pin 5 four times, every 1000 clocks
' by waitcnt (the waveform, checked in `waveform`), and raises pin 4. A Spin
' cog started by cognew watches pin 7 with waitpne. The simulator reads
' undriven pins high, so the output is worked out from the Propeller manual:
' 41 + 1 = 42 = %0010_1010, reversed in ina[8..15] %0101_0100 = 84.
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  ser : "FullDuplexSerial"

VAR
  long seen, stack[32]

PUB main
  ser.start(31, 30, 0, 115200)
  dira[23..16] := $FF
  outa[23..16] := 41
  dira[6] := 1
  cognew(Watch, @stack)
  cognew(@entry, 0)
  outa[6] := 1                      ' go
  waitpeq(|< 7, |< 7, 0)            ' the answer is ready
  ser.str(string("answer "))
  ser.dec(ina[15..8])
  ser.str(string(", reversed "))
  ser.dec(ina[8..15])
  ser.tx(13)
  outa[6] := 0                      ' read
  repeat while seen == 0
  ser.str(string("watcher saw pin 7 rise", 13))
  waitpeq(|< 4, |< 4, 0)            ' the toggling is over
  ser.str(string("pins 7-4: "))
  ser.bin(ina[7..4], 4)
  ser.tx(13)

PRI Watch
  waitpne(0, |< 7, 0)
  seen := 1

DAT
              org       0
entry         waitpeq   bit6, bit6              ' go
              mov       v, ina
              shr       v, #16
              and       v, #$FF
              add       v, #1
              shl       v, #8
              or        v, bit7
              mov       outa, v
              mov       dira, answer_pins
              waitpeq   zero, bit6              ' read
              mov       n, #4
              mov       when, cnt
              add       when, delay
:toggle       waitcnt   when, delay
              xor       outa, bit5
              djnz      n, #:toggle
              or        outa, bit4
:idle         jmp       #:idle

zero          long      0
bit4          long      1 << 4
bit5          long      1 << 5
bit6          long      1 << 6
bit7          long      1 << 7
answer_pins   long      $FF << 8 | 1 << 7 | 1 << 5 | 1 << 4
delay         long      1000
v             res       1
n             res       1
when          res       1
