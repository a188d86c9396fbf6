OBJ
  ser : "serial"

PUB f(m, value, char) | x
  x := m#>1
  value&=!$02
  x := char&$FF
  x := m#>1<#5
  x := ser#BAUD&$F0
  x := m&!value
  m#>=0
DAT
  mov x, #1
CON
  #1, A, B
