{{ Locals as the chip keeps them: result, the parameters and the locals are
   consecutive longs, so an index past a local array reaches the next local.
   stdout holds what the chip printed for this program (recorded from the
   chip's ROM interpreter: its serial output, line ends aside). }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  ser : "FullDuplexSerial"

VAR
  long stack[64], done, seen

PUB main
  ser.start(31, 30, 0, 115200)
  show(string("past lb[1]"), past(3))
  show(string("before lb[0]"), before(4))
  show(string("stores past lb"), stores(1))
  show(string("sum over the frame"), sum(1, 2))
  show(string("nested frames"), outer(5))
  cognew(incog, @stack)
  repeat until done
  show(string("in a cog"), seen)
  ser.str(string("end", 13))

PRI past(k) | lb[2], q0, q1
  q0 := 10
  q1 := 20
  lb[0] := 1
  lb[1] := 2
  return lb[2] * 100 + lb[3] + k * 1000

PRI before(k) | lb[3]
  result := 7
  return lb[-1] * 10 + lb[-2]

PRI stores(k) | lb[2], q0, q1
  lb[2] := 30
  lb[3] := 40
  lb[-1] := 5
  return q0 + q1 + k

PRI sum(a, b) | t[2], i
  t[0] := 100
  t[1] := 200
  repeat i from -3 to 1
    result += t[i]
  ' result, a, b: 0 (result itself), 1, 2; then 100 and 200

PRI outer(n) | buf[2], tail
  tail := 9
  buf[0] := inner(n)
  return buf[0] + buf[2] * 100

PRI inner(n) | pad[1]
  pad[0] := n
  return pad[0] * 2

PRI incog | lb[2], q0
  q0 := 77
  lb[0] := 3
  seen := lb[2] + lb[0]
  done := 1

PRI show(label, value)
  ser.str(label)
  ser.str(string(": "))
  ser.dec(value)
  ser.tx(13)
