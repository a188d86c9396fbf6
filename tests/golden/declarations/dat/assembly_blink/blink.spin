' The example of docs/assembly.md: a cog that toggles a pin, its period in the
' hub; the image is the reference compiler's 40 bytes.
CON
  PIN = 16

PUB start
  return cognew(@entry, @period)

DAT
        org     0
entry   mov     dira, mask
        rdlong  delay, par
        mov     time, cnt
        add     time, delay
:loop   waitcnt time, delay
        xor     outa, mask
        jmp     #:loop
mask    long    |< PIN
names   word    @entry, @names
period  long    40_000_000
delay   res     1
time    res     1
        fit
