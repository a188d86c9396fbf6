B = 2
con A = 1
CON C = A
Con = 7
