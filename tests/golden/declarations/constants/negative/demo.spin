CON
  NEG = -1
  LOW = -$10
  DIFF = 5 - NEG
  BACK = -NEG
