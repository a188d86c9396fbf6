CON ' settings
  A = 1 ' one
  B = A + 1 'plain
  C = $10 '
  D = ' nothing
  E =
  F = 6
