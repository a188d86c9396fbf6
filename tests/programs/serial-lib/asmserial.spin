' A small serial driver of the test cases' own: one assembly cog sends and
' receives 8N1 at the rate start gives it, every bit timed by waitcnt.
' Spin hands it a byte to send through a mailbox long, and takes the bytes it
' receives from a 64-byte ring in the hub.
VAR
  long cog
  long txbox, head, bittime, ring, rxpin, txpin   ' the cog's mailbox, in this order
  long tail
  byte buffer[64]

PUB start(rx_pin, tx_pin, baud)
  stop
  txbox := head := tail := 0
  bittime := clkfreq / baud
  ring := @buffer
  rxpin := rx_pin
  txpin := tx_pin
  cog := cognew(@entry, @txbox) + 1
  return cog

PUB stop
  if cog
    cogstop(cog - 1)
  cog := 0

PUB tx(b)
  repeat while txbox
  txbox := (b & $FF) | $100

PUB str(p)
  repeat strsize(p)
    tx(byte[p++])

PUB dec(n) | d, started
  if n < 0
    tx("-")
    -n
  d := 1_000_000_000
  started := false
  repeat 10
    if n => d or started or d == 1
      tx("0" + n / d)
      n //= d
      started := true
    d /= 10

PUB rx : b
  repeat while tail == head
  b := buffer[tail]
  tail := (tail + 1) & 63

PUB flush
  repeat while txbox

DAT
              org       0
entry         mov       t, par                  ' the mailbox's first long is txbox itself
              add       t, #4
              mov       headaddr, t
              add       t, #4
              rdlong    bit_ticks, t
              add       t, #4
              rdlong    ringaddr, t
              add       t, #4
              rdlong    t2, t
              mov       rxmask, #1
              shl       rxmask, t2
              add       t, #4
              rdlong    t2, t
              mov       txmask, #1
              shl       txmask, t2
              or        outa, txmask            ' idle high before the pin drives
              or        dira, txmask
              mov       rxhead, #0

idle          rdlong    data, par       wz      ' a byte to send?
        if_nz jmp       #send
              test      rxmask, ina     wc      ' a start bit?
        if_c  jmp       #idle

receive       mov       when, bit_ticks         ' to the middle of the start bit
              shr       when, #1
              add       when, cnt
              mov       bits, #8
              mov       data, #0
:bit          add       when, bit_ticks
              waitcnt   when, #0
              test      rxmask, ina     wc
              rcr       data, #1
              djnz      bits, #:bit
              shr       data, #24
              add       when, bit_ticks         ' the middle of the stop bit
              waitcnt   when, #0
              mov       t, ringaddr
              add       t, rxhead
              wrbyte    data, t
              add       rxhead, #1
              and       rxhead, #63
              wrlong    rxhead, headaddr
              jmp       #idle

send          shl       data, #1                ' start bit 0, 8 data bits, stop bit 1
              mov       bits, #10
              mov       when, cnt
              add       when, #16
:bit          shr       data, #1        wc
              muxc      outa, txmask
              add       when, bit_ticks
              waitcnt   when, #0
              djnz      bits, #:bit
              wrlong    zero, par
              jmp       #idle

zero          long      0
t             res       1
t2            res       1
headaddr      res       1
bit_ticks     res       1
ringaddr      res       1
rxmask        res       1
txmask        res       1
rxhead        res       1
data          res       1
bits          res       1
when          res       1
