' Names spelled like the statement words "step" and "to": the method pass
' takes them for the repeat-from words wherever they stand, so a statement
' that uses a constant named STEP is lost from the output.
CON
  STEP = 2

PUB bump(x)
  x += STEP
  return x
