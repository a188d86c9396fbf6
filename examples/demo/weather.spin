{{ weather: a week of temperature readings summarized through the stats object. }}
CON
  DAYS = 7

OBJ
  week : "stats"

PUB summarize | i
  week.reset
  repeat i from 0 to DAYS - 1
    week.add(readings[i])
  result := week.samples

PUB coldest
  result := week.minimum

PUB warmest
  result := week.maximum

PUB mean
  result := \week.average

PUB frostdays | i
  result := 0
  repeat i from 0 to DAYS - 1
    if readings[i] =< 0
      result++

DAT
  readings long 4, -2, 7, 11, -1, 9, 13
