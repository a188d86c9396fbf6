PUB ops(a, b) : r
  r := a + b - a * b / 3 // 2
  r := a << 2 >> 1 ~> 3 -> 4 <- 5 >< 6
  r := a & b | a ^ b
  r := !a, -b, ||a, ^^b, |<a, >|b
  r := a == b and a <> b or not a =< b => a
  r := a ** b
  r *= 2
  r **= 3
  r ->= 1
  r <-= 1
  r ><= 4
  r =<= 5
  r =>= 6
  r #>= 1
  r <#= 9
  ~r
  ~~r
  r~
  r~~
  ?r
  r?
