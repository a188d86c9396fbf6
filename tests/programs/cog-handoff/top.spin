{{ Two assembly cogs hand work to each other through the hub: a producer
   writes a sequence into a ring of 8 longs, advancing its head index; a
   consumer takes each value after the producer's head has passed it, mixes it
   into a checksum and advances the tail, which frees the slot for the
   producer. Both also add to one hub counter under a lock that Spin took with
   locknew, and a third cog, started by the producer with coginit, doubles
   what it finds in its mailbox once Spin has started both and handed them the
   count. Spin prints what they handed over. The expected output (stdout) is
   the chip's: recorded from the simulator of the chip (spinsim) running this
   program. }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000
  COUNT = 200

OBJ
  pst : "Parallax Serial Terminal"

VAR
  ' the mailbox both cogs get as PAR, in this order
  long head, tail, lock, total, sum, last, finished, shared, helper, helper_in, helper_out
  long ring[8]

PUB main | a, b
  pst.Start(115200)
  lock := locknew
  helper_addr := @doubler
  a := cognew(@producer, @head)
  b := cognew(@consumer, @head)
  total := COUNT                      ' both cogs wait for it: the producer starts the helper then
  repeat until finished == 2 and helper_out
  pst.Str(string("cogs "))
  pst.Dec(a)
  pst.Char(" ")
  pst.Dec(b)
  pst.Char(" ")
  pst.Dec(helper)
  pst.NewLine
  pst.Str(string("sum "))
  pst.Hex(sum, 8)
  pst.Str(string(" last "))
  pst.Hex(last, 8)
  pst.Str(string(" head "))
  pst.Dec(head)
  pst.Str(string(" tail "))
  pst.Dec(tail)
  pst.NewLine
  pst.Str(string("shared "))
  pst.Dec(shared)
  pst.NewLine
  pst.Str(string("helper "))
  pst.Dec(helper_out)
  pst.NewLine
  pst.Str(string("done"))
  pst.NewLine

DAT
' The producer: x := x * 5 + 12345 (by a shift and adds), COUNT times into the
' ring; before each it waits while the ring is full (head - tail == 8).
        org     0
producer
        mov     p_head, par
        mov     p_tail, par
        add     p_tail, #4
        mov     p_ring, par
        add     p_ring, #44
        mov     t, par
        add     t, #8
        rdlong  lockid, t
        add     t, #4
:go     rdlong  p_count, t wz
  if_z  jmp     #:go
        ' start the helper cog: coginit of a new cog with PAR = @helper
        mov     t, par
        add     t, #32
        shl     t, #16
        mov     u, helper_addr
        shl     u, #2
        or      t, u
        or      t, #%1000
        coginit t wr
        mov     u, par
        add     u, #32
        wrlong  t, u
        add     u, #4
        mov     t, #21
        wrlong  t, u
:next   rdlong  t, p_tail
        mov     u, head_
        sub     u, t
        cmp     u, #8 wz
  if_z  jmp     #:next
        mov     t, x
        shl     t, #2
        add     x, t
        add     x, k12345
        mov     t, head_
        and     t, #7
        shl     t, #2
        add     t, p_ring
        wrlong  x, t
        add     head_, #1
        wrlong  head_, p_head
        call    #bump
        djnz    p_count, #:next
        mov     t, par
        add     t, #24
:mark   lockset lockid wc
  if_c  jmp     #:mark
        rdlong  u, t
        add     u, #1
        wrlong  u, t
        lockclr lockid
:idle   jmp     #:idle

' adds 1 to the shared counter under the lock
bump    mov     u, par
        add     u, #28
:take   lockset lockid wc
  if_c  jmp     #:take
        rdlong  v, u
        add     v, #1
        wrlong  v, u
        lockclr lockid
bump_ret ret

p_head  long    0
p_tail  long    0
p_ring  long    0
lockid  long    0
p_count long    0
head_   long    0
x       long    1
k12345  long    12345
helper_addr long 0
t       long    0
u       long    0
v       long    0

' The consumer: waits until head passes tail, takes ring[tail & 7], mixes it
' into sum (sum := (sum <- 5) ^ value) and advances tail.
        org     0
consumer
        mov     c_head, par
        mov     c_tail, par
        add     c_tail, #4
        mov     c_ring, par
        add     c_ring, #44
        mov     ct, par
        add     ct, #8
        rdlong  c_lock, ct
        add     ct, #4
:go     rdlong  c_count, ct wz
  if_z  jmp     #:go
:next   rdlong  ct, c_head
        cmp     ct, tail_ wz
  if_z  jmp     #:next
        mov     ct, tail_
        and     ct, #7
        shl     ct, #2
        add     ct, c_ring
        rdlong  val, ct
        rol     csum, #5
        xor     csum, val
        add     tail_, #1
        wrlong  tail_, c_tail
        mov     cu, par
        add     cu, #28
:take   lockset c_lock wc
  if_c  jmp     #:take
        rdlong  cv, cu
        add     cv, #1
        wrlong  cv, cu
        lockclr c_lock
        djnz    c_count, #:next
        mov     ct, par
        add     ct, #16
        wrlong  csum, ct
        add     ct, #4
        wrlong  val, ct
        add     ct, #4
:mark   lockset c_lock wc
  if_c  jmp     #:mark
        rdlong  cu, ct
        add     cu, #1
        wrlong  cu, ct
        lockclr c_lock
:idle   jmp     #:idle

c_head  long    0
c_tail  long    0
c_ring  long    0
c_lock  long    0
c_count long    0
tail_   long    0
csum    long    0
val     long    0
ct      long    0
cu      long    0
cv      long    0

' The helper: doubles the long after its PAR and writes it after that.
        org     0
doubler mov     h_p, par
        add     h_p, #4
:wait   rdlong  h_v, h_p wz
  if_z  jmp     #:wait
        shl     h_v, #1
        add     h_p, #4
        wrlong  h_v, h_p
        cogid   h_v
        cogstop h_v
h_p     long    0
h_v     long    0
