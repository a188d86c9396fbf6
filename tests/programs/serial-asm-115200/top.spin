' A whole program through a serial driver in assembly (../serial-lib) at
' 115200 baud: its cog times every bit with waitcnt; the host's serial bridge
' reads pin 30 and sends standard input on pin 31. The numbers are the chip's
' output (recorded with the reference compiler and the simulator:
' BAUD=115200 run-on-chip top.spin, with -L ../serial-lib), 13 shown as a line
' end; the rest is the input in capitals and its length.
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000

OBJ
  app : "asmecho"

PUB main
  app.run(115200)
