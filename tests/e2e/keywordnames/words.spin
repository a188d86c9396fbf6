' Names spelled like the statement words "step" and "to": they are loop words
' only in a repeat-from header, so a constant named STEP is an ordinary name
' elsewhere.
CON
  STEP = 2

PUB bump(x)
  x += STEP
  return x
