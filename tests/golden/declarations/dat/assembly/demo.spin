CON
  PIN = 16
DAT
table   long 1, 2
        org     0
entry   mov     dira, pinmask
:loop   xor     outa, pinmask       ' toggle
        if_nc   jmp #:loop
        Djnz    count, #:loop wz, wc
        jmp     #entry
        long    7                   ' data after the code
pinmask long    |< PIN
count   long    0
buffer  res     16
tmp     res     1
dat     mov tmp, par
DAT
start
        rdlong  tmp, par
:loop   wrlong  tmp, par
name    byte    "ab", 0
        fit     496
