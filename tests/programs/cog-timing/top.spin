{{ An assembly cog times itself with cnt and waitcnt as published drivers do:
   how many passes of a loop fit before cnt passes a target 10,000 clocks
   ahead, the period between two waitcnts, the clocks of a djnz loop and of a
   loop with hub reads in it. Then Spin stops the cog (its count stays where
   it was) and starts new code in the same cog with coginit. The expected
   output (stdout) is the chip's: recorded from the simulator of the chip
   (spinsim) running this program. }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  pst : "Parallax Serial Terminal"

VAR
  long box[6], count

PUB main | id, i, before, after
  pst.Start(115200)
  id := cognew(@timer, @box)
  repeat until box[5]
  repeat i from 0 to 4
    pst.Dec(box[i])
    pst.Char(" ")
  pst.NewLine
  cogstop(id)
  coginit(id, @counter, @count)
  repeat until count > 1000
  cogstop(id)
  before := count
  waitcnt(cnt + 100_000)
  after := count
  pst.Str(string("cog 2: "))
  pst.Dec(id == 2)
  pst.Str(string(", still after cogstop: "))
  pst.Dec(before == after)
  pst.NewLine
  pst.Str(string("done"))
  pst.NewLine

DAT
        org     0
timer   mov     t0, cnt
        add     t0, delay
        mov     n, #0
:pass   add     n, #1
        mov     x, cnt
        sub     x, t0
        cmps    x, #0 wc
  if_c  jmp     #:pass
        mov     p, par
        wrlong  n, p
        ' the period between two waitcnts
        mov     t0, cnt
        add     t0, #100
        waitcnt t0, #100
        mov     t1, cnt
        waitcnt t0, #100
        mov     x, cnt
        sub     x, t1
        add     p, #4
        wrlong  x, p
        ' a djnz loop of 50
        mov     t1, cnt
        mov     n, #50
:loop   djnz    n, #:loop
        mov     x, cnt
        sub     x, t1
        add     p, #4
        wrlong  x, p
        ' a loop of rdlongs, in step with the hub window after the first
        mov     n, #10
        rdlong  y, par
        mov     t1, cnt
:hub    rdlong  y, par
        nop
        djnz    n, #:hub
        mov     x, cnt
        sub     x, t1
        add     p, #4
        wrlong  x, p
        ' the shortest waitcnt: mov t, cnt; add t, #9
        mov     t1, cnt
        mov     t0, cnt
        add     t0, #9
        waitcnt t0, #0
        mov     x, cnt
        sub     x, t1
        add     p, #4
        wrlong  x, p
        add     p, #4
        wrlong  one, p
:idle   jmp     #:idle

delay   long    10_000
one     long    1
t0      res     1
t1      res     1
n       res     1
x       res     1
y       res     1
p       res     1

        org     0
counter add     k, #1
        wrlong  k, par
        jmp     #counter
k       long    0
