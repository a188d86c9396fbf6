CON
  W = 640
  H = 480
  AREA = (W + 2) * (H - 1)
  ONE = (1)
  TWO = ((2))
