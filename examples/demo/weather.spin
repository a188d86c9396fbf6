{{ weather: a week of temperature readings summarized through the stats object
   and printed on the serial terminal. }}
CON
  _clkmode = xtal1 + pll16x
  _xinfreq = 5_000_000
  DAYS = 7

OBJ
  term : "FullDuplexSerial"
  week : "stats"

PUB main | i
  term.start(31, 30, 0, 115200)
  week.reset
  repeat i from 0 to DAYS - 1
    week.add(readings[i])
  term.dec(week.samples)
  term.str(string(" readings: coldest "))
  term.dec(week.minimum)
  term.str(string(", warmest "))
  term.dec(week.maximum)
  term.str(string(", mean "))
  term.dec(\week.average)
  term.str(string(", "))
  term.dec(frostdays)
  term.str(string(" frost days", 13))

PRI frostdays | i
  repeat i from 0 to DAYS - 1
    if readings[i] =< 0
      result++

DAT
  readings long 4, -2, 7, 11, -1, 9, 13
