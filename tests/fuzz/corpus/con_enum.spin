CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000
  #0, IDLE, RUN, STOP[2], DONE
  #10, A, B = 3, C
  MASK = $FF_00 | %1010 | %%0123
  NEG = -(4 * 3) ' a note
  FLT = 1.5e3
