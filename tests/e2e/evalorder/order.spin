' Operands and arguments are evaluated left to right, as Spin evaluates them,
' also where one has an effect that another sees.
VAR
  long g, v
  long arr[4]

PRI f(a, b)
  return a * 100 + b

PRI h(a)
  g += a
  return g

PRI bump(a)
  g += a
  return a

PUB plusafter(x)
  return x + x++

PUB afterplus(x)
  return x++ + x

PUB assignfirst | x, y
  y := (x := 4) * 10 + x
  return y

PUB twoargs(x)
  return f(x++, x++)

PUB twocalls
  g := 0
  result := h(1) - h(2)
  result := result * 10 + g

PUB indexwrite(i)
  longfill(@arr, 0, 4)
  arr[i++] := i
  return arr[1] * 100 + arr[2] * 10 + i

PUB shiftindex(i)
  longfill(@arr, 0, 4)
  arr[1] := 8
  arr[i++] >>= i
  return arr[1] * 10 + i

PUB compoundarg(x)
  return f(x += 2, x)

PUB compoundsecond(x)
  return f(x, x += 5)

PUB randomtwice(x)
  return ?x + x?

PUB rotate(x)
  return x -> x++

PUB sametruth(x)
  return (x == x++) & 5

PUB modulo(x)
  return x // ++x

PUB callfirst
  g := 1
  return bump(5) + g

PUB readfirst
  g := 1
  return g + bump(5)

PUB callarg
  g := 0
  return f(bump(1), g)

PUB viewread | p
  v := 5
  p := @v
  return long[p] + v++

PUB hubvar
  g := 3
  return g++ * 10 + g

PUB outreg
  outa := 5
  return outa++ * 10 + outa

PUB kept(x, i)
  return x + i++ * 2
