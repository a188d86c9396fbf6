' Dotted object names: a name that is no file as written is that name with
' ".spin"; the outputs keep every dot but a final ".spin"'s or a last extension's.
OBJ
  i2c : "I2C driver v1.4od"
  old : "I2C driver v1"
  cfg : "board.v2.spin"
  txt : "notes.txt"
  gone : "driver v9.9"
  more : "Lib.V2"
PUB go
  i2c.start(old#ADDR)
  return i2c#ADDR + cfg#PINS + txt#LINES + more#N
