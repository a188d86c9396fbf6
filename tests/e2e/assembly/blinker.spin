' A cog's program in DAT, as the chip's assembler lays it out: instructions
' with conditions and effects, local labels, call and its _ret, res, a second
' org, data between the code, another object's constants as operands and as
' a count, and tables of cog addresses and of object-relative hub addresses.
CON
  PIN = 16
  DELAY = 80_000

OBJ
  k : "asmconst"

PUB imagebyte(i)
  return byte[@image][i]

PUB size
  return @ending - @image

PUB codeat
  return @entry - @image

PUB code(i)
  return entry[i]

PUB cogtable(i)
  return table[i]

PUB name(i)
  return @@names[i]

PUB stored(i)
  return hubs[i]

DAT
image   byte    "img", 0
        org     0
entry   mov     dira, mask
        mov     t1, par
:loop   rdlong  t2, t1 wz
  if_z  jmp     #:loop
        call    #toggle
        djnz    count, #:loop
        jmp     #entry
toggle  xor     outa, mask
        mov     t3, cnt
        add     t3, period
        waitcnt t3, period
:spin   test    t2, #1 wc
  if_nc jmp     #:spin
toggle_ret ret
mask    long    |< PIN
period  long    DELAY
count   long    k#COUNT
table   long    entry, toggle, mask, t1, $
names   word    @one, @two
one     byte    "one", 0
two     byte    "two", 0
hubs    long    @image, @entry, @table, @second
t1      res     1
t2      res     1
t3      res     1
        fit
        org     $10
second  mov     x, #k#LIMIT
        movs    second, #x
        jmp     #second
x       res     1
        byte    7[k#COUNT]
ending
