CON
  RATE = 9_600 { baud }
  MASK = $FF { low byte } + 1
  { a whole-line note }
VAR
  long count { the count }, total
DAT
table long 1, { two } 2, 3
PUB main | a, b
  a := 1 { one } + 2
  { lead } b := a
  a := b + { continued
      across lines } 3
  b := { here } a { and here } * 2
  a := 4 {{ doc }}
  if a { cond } == 4
    {first} b := 0
    a := 0
  {
    block */ with closer
  }
  a := 5 ' quote { not a brace
  b := strsize(string("{"))
  { note
    ends here } a := 6
  { never closed
  b := 7
