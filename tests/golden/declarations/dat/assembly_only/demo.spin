DAT
        org 0
init
entry   mov t1, par
loop    rdlong t1, t1 wz
  if_z  jmp #loop
        jmp #entry
ENTRY   nop                ' a second entry is declared once
t1      res 1
        fit
