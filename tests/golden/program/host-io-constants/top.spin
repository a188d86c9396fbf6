{{ A stand-in offers its driver's constants: the published ones from the table
   (FullDuplexSerialPlus, not found here), and a found source's own values
   where they differ (this folder's Parallax Serial Terminal). }}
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
