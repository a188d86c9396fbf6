pub x
  repeat i from 1
    1:
  case
  )))
  ((([[
  := := :=
