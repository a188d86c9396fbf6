' Operands and arguments in Spin's order, left to right, where an effect of one
' could be seen by another; statements without such an effect stay as they were.
VAR
  long g, arr[4]

PRI f(a, b)
  g++
  return a * 100 + b

PRI h(a)
  g += a
  return g

PUB hazards(x, i) | y
  y := x + x++
  y := x++ + x
  y := (x := 4) * 10 + x
  y := f(x++, x++)
  y := h(1) - h(2)
  y := x++ >> x
  y := (x < x++) & 5
  y := ?x - ?x
  y := f(1, x := 3) + g
  y := x // ++x
  arr[i++] := i
  arr[i++] >>= i

PUB kept(x, i) | y
  y := x + i++
  y := x++ * 2
  arr[i] := x++
  x += f(x++, 2)
  y := x++ << x
  y := f(x, i) + 1
  y := h(1) + x
  x >>= h(x)
  y := f(x++, i)
  y := lookup(x: 1, 2) + x
