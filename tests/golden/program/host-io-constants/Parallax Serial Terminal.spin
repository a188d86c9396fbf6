{{ A version of the driver with larger buffers: only its constants matter here. }}
CON
  BUFFER_LENGTH = 256
  BUFFER_MASK = BUFFER_LENGTH - 1
  MAXSTR_LENGTH = 200
  NL = 13, LF = 10
  #20, FIRST, SECOND

PUB Start(baudrate)
