{{ A stand-in offers its driver's constants: the published ones from the table
   (FullDuplexSerialPlus, not found here), and a found source's own values
   where they differ (this folder's Parallax Serial Terminal). stdout holds
   the values the drivers define (FullDuplexSerialPlus: CLS = 16, CRSRXY = 2,
   BELL = 7; the folder's version: BUFFER_LENGTH = 256, BUFFER_MASK = 255,
   SECOND = 21, BP = 7), as the reference compiler folds them. }}
CON
  LINE = pst#MAXSTR_LENGTH + 1

OBJ
  pst : "Parallax Serial Terminal"
  ser : "FullDuplexSerialPlus"

VAR
  byte line[LINE]

PUB main
  pst.Start(115200)
  pst.Dec(pst#BUFFER_LENGTH)
  pst.Char(pst#NL)
  pst.Dec(pst#BUFFER_MASK + pst#SECOND + pst#BP)
  pst.Char(pst#NL)
  ser.dec(ser#CLS)
  ser.tx(13)
  ser.dec(ser#CRSRXY + ser#BELL)
