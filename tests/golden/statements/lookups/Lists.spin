CON
  TOP = 9

VAR
  long seed

PUB pick(i) : v
  v := lookupz(i: 10, 20..25, "xy")
  v := LOOKUP(i: TOP..1, $FF)
  v := lookdown(v: 3, 5 .. TOP)
  v := lookdownz(v: "abc") + lookup(i + 1 : 7, 8)
  v := ?seed
  v := seed?
  ?seed
  seed?
  v := ?seed + 1.5
  v := 1_000.25 ' a float stands alone
