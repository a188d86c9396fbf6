' Read as the name with .spin: there is no file named I2C driver v1.4.
CON
  ADDR = $50
