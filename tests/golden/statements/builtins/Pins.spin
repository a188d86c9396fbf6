CON
  _clkmode = xtal1 + pll16x
  LED = 16

VAR
  long stack[32]
  long stack2[32]

PUB start : ok | id
  DIRA[LED] := 1
  OutA[LED] := 0
  dira[7..0] := $FF
  outa[4..7] := %1010
  ok := INA[3] + ina[LED + 1 .. LED + 3]
  waitcnt(CLKFREQ / 10 + Cnt)
  id := CogId
  ok := cognew(blink(LED, 5), @stack)
  coginit(id + 1, blink(LED, 6), @stack2)
  ok := COGNEW(@stack, 0)
  cognew(blink(LED, 7), @stack[8])
  coginit(id, blink(LED, 8), @stack2[id])
  ok := locknew
  lockset(ok)
  ok := TRUE & POSX
  if ok == -1
    reboot

PRI blink(pin, n)
  repeat n
    !outa[pin]
    waitcnt(clkfreq + cnt)
