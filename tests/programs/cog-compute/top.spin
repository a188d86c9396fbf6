{{ An assembly cog computes for Spin through a mailbox, the way published
   math and sorting objects do: Spin writes the arguments and a command, the
   cog runs the routine and hands back the results. The routines: a 32 x 32
   bit multiply and a division by shifts, an integer square root, a float
   multiply, CRC-32 over hub bytes, a sort in cog RAM by self-modifying
   instructions, and a low-pass filter over hub longs. The cog picks the
   routine through a jump table read by a self-modified instruction. The
   expected output (stdout) is the chip's: recorded from the simulator of the
   chip (spinsim) running this program. }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000
  CMD_MUL = 1
  CMD_DIV = 2
  CMD_SQRT = 3
  CMD_FMUL = 4
  CMD_CRC = 5
  CMD_SORT = 6
  CMD_FILTER = 7

OBJ
  pst : "Parallax Serial Terminal"

VAR
  long cmd, arg1, arg2, res1, res2
  long data[12]

PUB main | i, cog
  pst.Start(115200)
  cog := cognew(@entry, @cmd)
  pst.Str(string("cog "))
  pst.Dec(cog)
  pst.NewLine
  show(string("mul"), CMD_MUL, $1234_5678, $9ABC_DEF0)
  show(string("mul"), CMD_MUL, -1, -1)
  show(string("div"), CMD_DIV, 1_000_000_007, 97)
  show(string("div"), CMD_DIV, $FFFF_FFFF, 16)
  show(string("sqrt"), CMD_SQRT, 1_000_000, 0)
  show(string("sqrt"), CMD_SQRT, $7FFF_FFFF, 0)
  show(string("sqrt"), CMD_SQRT, 0, 0)
  show(string("fmul"), CMD_FMUL, 3.0, 0.5)
  show(string("fmul"), CMD_FMUL, -1.5, 2.25)
  show(string("fmul"), CMD_FMUL, 1.1, 1.1)
  show(string("fmul"), CMD_FMUL, 0.0, 7.0)
  show(string("crc"), CMD_CRC, string("123456789"), 9)
  show(string("crc"), CMD_CRC, string("The quick brown fox"), 19)
  repeat i from 0 to 11
    data[i] := (i * 7919 + 13) // 101 - 50
  show(string("sort"), CMD_SORT, @data, 12)
  repeat i from 0 to 11
    pst.Dec(data[i])
    pst.Char(" ")
  pst.NewLine
  repeat i from 0 to 11
    data[i] := (i & 1) * 1000 + i * 10
  show(string("filter"), CMD_FILTER, @data, 12)
  repeat i from 0 to 11
    pst.Dec(data[i])
    pst.Char(" ")
  pst.NewLine
  pst.Str(string("done"))
  pst.NewLine

PRI show(name, c, a, b)
  arg1 := a
  arg2 := b
  cmd := c
  repeat while cmd
  pst.Str(name)
  pst.Char(" ")
  pst.Hex(res1, 8)
  pst.Char(" ")
  pst.Hex(res2, 8)
  pst.NewLine

DAT
        org     0
entry   mov     base, par
wait    rdlong  xc, base wz
  if_z  jmp     #wait
        mov     xt, base
        add     xt, #4
        rdlong  xa, xt
        add     xt, #4
        rdlong  xb, xt
        add     xc, #table - 1
        movs    :read, xc
        mov     r1, #0
:read   mov     xc, 0-0
        mov     r2, #0
        jmp     xc

done    mov     xt, base
        add     xt, #12
        wrlong  r1, xt
        add     xt, #4
        wrlong  r2, xt
        wrlong  zero, base
        jmp     #wait

' r2:r1 := xa * xb, unsigned, by shift and add
mul_    mov     th, #0
        mov     xn, #32
:loop   shr     xb, #1 wc
  if_nc jmp     #:skip
        add     r1, xa wc
        addx    r2, th
:skip   shl     xa, #1 wc
        rcl     th, #1
        djnz    xn, #:loop
        jmp     #done

' r1 := xa / xb, r2 := xa // xb, unsigned, restoring division
div_    mov     xn, #32
:loop   shl     xa, #1 wc
        rcl     r2, #1
        cmpsub  r2, xb wc
        rcl     r1, #1
        djnz    xn, #:loop
        jmp     #done

' r1 := the integer square root of xa, r2 := the remainder
sqrt_   mov     bit, #1
        shl     bit, #30
:find   cmp     bit, xa wz, wc
  if_a  shr     bit, #2
  if_a  jmp     #:find
:loop   mov     xt, r1
        add     xt, bit
        cmp     xa, xt wc
  if_nc sub     xa, xt
        shr     r1, #1
  if_nc add     r1, bit
        shr     bit, #2 wz
  if_nz jmp     #:loop
        mov     r2, xa
        jmp     #done

' r1 := xa * xb as 32-bit floats, the product's mantissa cut (no rounding)
fmul_   mov     r1, xa
        xor     r1, xb
        and     r1, sign
        mov     ea, xa
        shr     ea, #23
        and     ea, #$FF wz
  if_z  jmp     #done
        mov     eb, xb
        shr     eb, #23
        and     eb, #$FF wz
  if_z  jmp     #done
        and     xa, mant
        or      xa, hidden
        and     xb, mant
        or      xb, hidden
        mov     lo, #0
        mov     hi, #0
        mov     th, #0
        mov     xn, #24
:loop   shr     xb, #1 wc
  if_nc jmp     #:skip
        add     lo, xa wc
        addx    hi, th
:skip   shl     xa, #1 wc
        rcl     th, #1
        djnz    xn, #:loop
        add     ea, eb
        sub     ea, #127
        test    hi, bit15 wz
  if_nz add     ea, #1
  if_nz shr     hi, #1 wc
  if_nz rcr     lo, #1
        shl     hi, #9
        shr     lo, #23
        or      hi, lo
        and     hi, mant
        shl     ea, #23
        or      r1, ea
        or      r1, hi
        mov     r2, hi
        jmp     #done

' r1 := CRC-32 of xb bytes at hub address xa
crc_    neg     r1, #1
:byte   rdbyte  xt, xa
        add     xa, #1
        xor     r1, xt
        mov     xn, #8
:bit    shr     r1, #1 wc
  if_c  xor     r1, poly
        djnz    xn, #:bit
        djnz    xb, #:byte
        xor     r1, minus1
        jmp     #done

' sorts xb (2 or more) signed longs at hub address xa: loads them into cog RAM,
' bubble-sorts them there through instructions whose register fields the
' loops advance, and stores them back
sort_   mov     xp, xa
        mov     xn, xb
        movd    :load, #buf
        nop
:load   rdlong  0-0, xp
        add     xp, #4
        add     :load, dinc
        djnz    xn, #:load
        mov     xi, xb
        sub     xi, #1
:outer  mov     xj, xi
        movs    :ra, #buf
        movs    :rb, #buf + 1
        movd    :wa, #buf
        movd    :wb, #buf + 1
:ra     mov     xx, 0-0
:rb     mov     xy, 0-0
        cmps    xy, xx wc
:wa if_c mov    0-0, xy
:wb if_c mov    0-0, xx
        add     :ra, #1
        add     :rb, #1
        add     :wa, dinc
        add     :wb, dinc
        djnz    xj, #:ra
        djnz    xi, #:outer
        mov     xp, xa
        mov     xn, xb
        movd    :store, #buf
        nop
:store  wrlong  0-0, xp
        add     xp, #4
        add     :store, dinc
        djnz    xn, #:store
        mov     r1, xb
        jmp     #done

' a low-pass filter in place over xb longs at hub address xa: xy += (xx - xy) ~> 2
filt_   mov     xy, #0
        mov     xp, xa
        mov     xn, xb
:loop   rdlong  xx, xp
        sub     xx, xy
        sar     xx, #2
        add     xy, xx
        wrlong  xy, xp
        add     xp, #4
        djnz    xn, #:loop
        mov     r1, xy
        jmp     #done

table   long    mul_, div_, sqrt_, fmul_, crc_, sort_, filt_
zero    long    0
sign    long    $8000_0000
mant    long    $007F_FFFF
hidden  long    $0080_0000
bit15   long    $8000
poly    long    $EDB8_8320
minus1  long    $FFFF_FFFF
dinc    long    1 << 9
base    res     1
xc       res     1
xt       res     1
xa       res     1
xb       res     1
r1      res     1
r2      res     1
th      res     1
xn       res     1
bit     res     1
ea      res     1
eb      res     1
lo      res     1
hi      res     1
xp       res     1
xi       res     1
xj       res     1
xx       res     1
xy       res     1
buf     res     16
