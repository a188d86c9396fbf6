{{
  Timer v2
  {{ history: "{{" inside a doc comment is text, and so is a lone "{"
}}
CON
  TICKS = 10 {{ a doc comment { in a line }} + 1

PUB scaled(n) {{ {{ }}
  return n * TICKS

{ an ordinary comment {nests} and {{ this }} nests too }
PUB twice(n)
  return n * 2
