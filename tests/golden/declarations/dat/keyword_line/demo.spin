dat tbl long 1, 2
DAT ' data
DAT
  x long 3
dat : nothing
DAT byte 4
Dat y word 5
