{{ Comments in braces anywhere in a line, nested and over several lines,
   and a "'" that ends a word. }}
CON
  HERTZ = 50'Hz
  LIMIT = { an inline note } 12

PUB sum(a, b) { the operands }
  result := a { first } + b   ' then the second
  { a comment that spans
    two lines } result += 1

PUB joined(a)
  result := a + { a statement continued
  inside a comment } 10

PUB nested
  result := 3 { outer { inner } outer } * 2

PUB frequency
  return HERTZ + LIMIT
