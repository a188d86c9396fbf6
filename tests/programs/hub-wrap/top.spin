{{ Hub addresses modulo 64 KiB, as the chip's hub decodes 16 address bits.
   stdout holds what the chip printed for this program (recorded from the
   chip's ROM interpreter: its serial output, line ends aside). }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  ser : "FullDuplexSerial"

VAR
  long x, arr[2], after
  byte buf[8]
  word w

DAT
  text byte "hub", 0

PUB main | p, angle, sign
  ser.start(31, 30, 0, 115200)
  show(string("word[$FFFF_F000]"), word[$FFFF_F000])
  angle := 2048
  sign := -1
  show(string("sine of -2048"), word[((angle * sign) | $7000) << 1])
  show(string("word[$7FFF_E800]"), word[$7FFF_E800])
  show(string("@word[-4]"), @word[-4])
  show(string("@long[$1_0000]"), @long[$1_0000])
  x := 5
  show(string("long[@x + $1_0000]"), long[@x + $1_0000])
  long[@x - $1_0000] := 6
  show(string("x after a store at @x - $1_0000"), x)
  show(string("long[@x][$4000]"), long[@x][$4000])
  arr[0] := 11
  arr[1] := 22
  show(string("arr[$4001]"), arr[$4001])
  arr[-$4000] := 33
  show(string("arr[0] after arr[-$4000] := 33"), arr[0])
  show(string("word[@w][$8000] is w"), @word[@w][$8000] - @w)
  bytefill(@buf + $1_0000, "a", 3)
  buf[3] := 0
  ser.str(string("buf after bytefill at @buf + $1_0000: "))
  ser.str(@buf)
  ser.tx(13)
  bytemove(@buf, @text - $1_0000, 2)
  ser.str(string("buf after bytemove from @text - $1_0000: "))
  ser.str(@buf)
  ser.tx(13)
  show(string("strsize(@text + $3_0000)"), strsize(@text + $3_0000))
  show(string("strcomp(@text + $1_0000, @text)"), strcomp(@text + $1_0000, @text))
  p := @text + $FFFF_0000
  show(string("byte[p][1]"), byte[p][1])
  ser.str(p)
  ser.tx(13)
  show(string("x.word[$8000]"), x.word[$8000])
  longfill(@arr - $1_0000, 9, 2)
  show(string("arr[1] after longfill at @arr - $1_0000"), arr[1])
  ser.str(string("end", 13))

PRI show(label, value)
  ser.str(label)
  ser.str(string(": "))
  ser.dec(value)
  ser.tx(13)
