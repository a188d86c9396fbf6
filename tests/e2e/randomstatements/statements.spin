' Random statements (generate.py); the values the chip gives are in driver.cpp.
VAR
  long g0, g1, g2, arr[4]
  word wd[2]
  byte bt[4]

PUB m(v)
  ' aborts with an odd value, else gives three times it
  if v & 1
    abort v
  return v * 3

PUB r0(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat
    g1 := (long[@arr][(-q) & 3] *= g1)
  while (bt[3]~~) and i++ < 3
  arr[2] >>= (p) <> q
  l1 / = lookdown((q): -3..0, (p), 9..5) or lookdown(q: -3..0, l0, 9..5) - lookdown(p: -3..0, 1, 9..5)
  wd[0] #>= \m((p) // (q))
  repeat i from 0 to (\m(2) and q) & 3 step ((lookdown((-4): -3..0, |<g0, 9..5)) & 1) + 1
    word[@g2][0] - = q
  word[@g2][1] -= g0.byte[2]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r1(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  \m(||(-250))
  \m(lookdown(p: -3..0, 5, 9..5))
  repeat while (g2.word[0]) and i++ < 3
    |<g2
  if --g2.word[($8000_0000) & 1]
    l0 <- = arr[2]
  else
    \m(p)
  arr[0] *= (%1010)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r2(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  long[@arr][3]~~
  ifnot ^^(\m(100) >> q)
    \m(p // long[@arr][(q) & 3])
  elseif (-4) | (p) / p // g1 << ~~long[@arr][(p) & 3]
    bytemove(@arr + ((100) & 3), @g0, ((arr[2]) & 3) + ((g2) & 1))
  byte[@arr][(arr[3]~) & 15] := |<(-4) - -1
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r3(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  g0 += arr[2]
  word[@g2][(lookdown(l1: -3..0, p >< q, 9..5)) & 1] += \m(arr[2])
  g2 <= (||(lookdown($7FFF_FFFF: -3..0, 100, 9..5)))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r4(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  word[@g2][(p) & 1]--
  longfill(@arr + ((||(lookdown($8000_0000: -3..0, l0, 9..5))) & 1) * 4, \m(p), ((p) & 1) + 1)
  repeat
    arr[(\m(arr[0]++)) & 3] >= (l1 > q > p)
  while (3 | (lookdown(q: -3..0, 100, 9..5))) and i++ < 3
  bytemove(@arr + ((lookdown(|<p: -3..0, p >> 2, 9..5)) & 3), @g0, ((lookupz(\m(g2): $7FFF_FFFF ^ 1, ($8000_0000), (q))) & 3) + ((--bt[1]) & 1))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r5(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  bytefill(@arr + ((p or (long[@arr][1] := 1)) & 3), lookdownz(arr[1]: q, byte[@arr][10], lookup(3: l1, g1, g2)), (\m(arr[(q) & 3]--)) & 3)
  ifnot word[@g2][1]
    arr[((g1) // p >< 31) & 3] // = \m(q and arr[(p) & 3])
  elseif (bt[0] & = |<p > 5 => g2)
    bt[(\m((g1))) & 3] := lookup(-(\m(p)): lookup(p ~> -1: lookdown(5: -3..0, g0, 9..5), p, --word[@g2][(100) & 1]), q, (g1.word[($7FFF_FFFF) & 1] <-= ||p))
  g2 <<= (p)
  bt[((?g1)) & 3] or = \m(lookdownz(lookup(q: -1, $FF, l1): p >< g0, l0 >< q, p << g2))
  bytemove(@arr + (((word[@g2][1] <= q << l1)) & 3), @g0, ((lookdown(l1: -3..0, (p), 9..5)) & 3) + (((g0.byte[3])) & 1))
  repeat (>|(lookdown(bt[(p) & 3]: -3..0, (2), 9..5))) & 3
    if q -> bt[(p) & 3] // l0 #> q
      next
    g1.word[0] =< = ||(lookdown(~g1.byte[1]: -3..0, g1 -> p, 9..5))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r6(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  word[@g2][1] + = (lookdown(long[@arr][3]++: -3..0, !g2, 9..5))
  \m(word[@g2][0] <# (g1) ^ (p))
  repeat while (lookdown((\m(2)): -3..0, \m((l1 <# = g1)), 9..5)) and i++ < 3
    --g1
  ?arr[(lookdown(lookdown(p: -3..0, -250, 9..5): g1.word[0], (q), p)) & 3]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r7(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  g0 << = \m(--g0 >< ~~g1)
  if (g2 >>= 1) >< q << \m(-250) #> (p)
    g0 //= -1
  case l1
    -3..0:
      l0 ~>= \m(not 31 ** l0)
    -1:
      bytefill(@arr + (((lookdownz(q: g0, q, l1))) & 3), lookupz(lookupz(5: 31, q, 3): ^^p, l1 <> g0, g1.word[(q) & 1]), (lookupz(g2: g2, 2, q) >> q) & 3)
    $8000_0000:
      g0 &= lookup(lookupz(1 <> g0: 3 => p, long[@arr][($8000_0000) & 3], l1): %1010, g1.word[0], (lookupz(q: p, $7FFF_FFFF, p)))
    other:
      !l0
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r8(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  case q
    -1:
      \m(q <> \m(-4))
    $8000_0000:
      bt[0] := p
    7, -8..-5:
      word[@g2][1] <-= q
    other:
      \m((\m(q)))
  repeat
    g0++
  while (lookdown(\m((g1.word[1] <>= p)): lookdown(!q: -3..0, (g2 === p), 9..5), p <- \m(g1), g0.byte[($8000_0000) & 3]--)) and i++ < 3
  ifnot (-p) == p
    wd[1] := q
  elseif !(^^p) * lookup(\m(p): (word[@g2][(q) & 1] - = p), q, (31))
    arr[0] <> = lookdownz(lookdown(p: -3..0, p, 9..5): p, $FF, \m(p)) + 0
  byte[@arr][(word[@g2][(g2) & 1] ** p or q) & 15] := long[@arr][0]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r9(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (?long[@arr][0]) & 3
    if ~wd[((2)) & 1]
      next
    g1.byte[0] &= (l0 >>= q) & lookdown(g2: p, -1, g2) =< ++g0
  case (-(p * q ** (q))) + 1
    7, -8..-5:
      long[@arr][((~g1)) & 3] ^= \m(100)
    -1:
      word[@g2][(lookup(lookdown($8000_0000: -3..0, q, 9..5): $7FFF_FFFF, \m(5), q)) & 1] #>= lookdownz((5) #> g2.word[(q) & 1]--: \m(>|p), p, |<q > p)
    5..3:
      bytemove(@arr + ((((g2))) & 3), @g0, ((-p <# (byte[@arr][8] or= l1)) & 3) + ((p) & 1))
    other:
      long[@arr][(q) & 3] += byte[@arr][(q) & 15]-- < lookdownz((word[@g2][(q) & 1] >= g0): >|g0, 0 + p, l1?)
  bt[(p) & 3] := lookup(long[@arr][1]: (long[@arr][(g1) & 3]), (100), p)
  byte[@arr][9] | = p
  \m(lookdown(q and (l0): -3..0, wd[(g1) & 1]~, 9..5))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r10(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat
    bytemove(@arr + ((\m(g0 | q)) & 3), @g0, ((lookdown(++g1.byte[1]: -3..0, (2), 9..5)) & 3) + ((--g0.byte[(5) & 3]) & 1))
  while ((g1.word[(~~g0.byte[1]) & 1] > = g1.word[0] / \m(3))) and i++ < 3
  !bt[3]
  g1.word[0] /= p
  longfill(@arr + ((p) & 1) * 4, (arr[(31) & 3] := q), ((lookdownz((byte[@arr][(-250) & 15] or= g1): long[@arr][3], g0 <> p, p)) & 1) + 1)
  g0.byte[1] := 5
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r11(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  bt[3] -= |<(lookdown(lookdown(q: q, q, q): -q, p <# l0, p))
  bytemove(@arr + ((lookdown(lookdownz(q: 31, g1, 0): -3..0, l0, 9..5)) & 3), @g0, ((q) & 3) + ((p) & 1))
  g1 =>= p
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r12(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  byte[@arr][(((g0))) & 15] ~>= lookdown(!l0 > 31: -3..0, lookupz(p: q, q, g0) < p, 9..5)
  bt[(\m($7FFF_FFFF > p)) & 3]++
  wd[0] -> = (g1.byte[3] <<= (g2 >< l0))
  repeat
    g1 =>= \m(!p <- ?long[@arr][3])
  while (q) and i++ < 3
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r13(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (31) & 3
    g1 <= g1.byte[0]
  longfill(@arr + ((-250) & 1) * 4, byte[@arr][(-4) & 15], ((wd[(-1) & 1]) & 1) + 1)
  repeat (q) & 3
    g2.word[1] := -4
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r14(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (bt[(q) & 3] >> (byte[@arr][1] ><= >|$7FFF_FFFF)) & 3
    byte[@arr][15] &= ((word[@g2][(l0) & 1]))
  repeat
    g1.word[(g1) & 1] := q
  while (p <- ($FF) <# q) and i++ < 3
  long[@arr][1] <= (g1 /= arr[1]~)
  repeat (q) & 3
    if lookup(arr[(p) & 3]: p * 31 + q, (q), -q ~> g1 or p)
      next
    longfill(@arr + (((g2 ><= 0)) & 1) * 4, lookup(q: lookdownz($8000_0000: q, p, g1), p, g1 / q), ((0) & 1) + 1)
  repeat i from 1 to (lookdown(--g2: -3..0, bt[3]--, 9..5)) & 3 step 2
    wd[0]++
  repeat
    bt[0]++
  while (--long[@arr][(lookupz($7FFF_FFFF: p, q, p)) & 3]) and i++ < 3
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r15(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat ((lookdown(\m($FF): -3..0, bt[(g0) & 3]~, 9..5))) & 3
    if (~~bt[(q) & 3])
      quit
    long[@arr][(2) & 3] <> = (wd[1])
  --long[@arr][3]
  g1.byte[((byte[@arr][(q) & 15] /= -1 <- l1)) & 3] ^ = (long[@arr][2] =<= l1--)
  wd[1] := >|(not (p => g1))
  case l0
    -3..0:
      bytefill(@arr + ((lookdown(^^p: -3..0, 100 >< q, 9..5)) & 3), \m(byte[@arr][2]), (word[@g2][1]? >< ^^q) & 3)
    -1:
      wd[1] &= ++arr[3]
    5..3:
      l1 <>= q => (g0) #> (0)
    other:
      longfill(@arr + ((~~wd[1]) & 1) * 4, long[@arr][(-1) & 3], ((p) & 1) + 1)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r16(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  \m(1)
  g2 =< = l0
  repeat i from 1 to (q) & 3 step ((\m($FF) >< p) & 1) + 1
    \m((byte[@arr][(g1 => q) & 15] >< = p))
  ifnot g2
    g1.byte[2] === long[@arr][(q -> p) & 3]
  elseif --bt[1] * q
    arr[(!p) & 3] <-= bt[(lookdown(l0: -3..0, l0, 9..5)) & 3]
  arr[1]~
  g2 := (wd[1] <= arr[(p) & 3]~~)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r17(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  ifnot 2
    arr[2] := q
  elseif ~~long[@arr][($FF) & 3]
    \m(g2.word[(p) & 1]++)
  ifnot \m(\m((g0.byte[(q) & 3] ~>= $8000_0000)))
    long[@arr][2] ^= long[@arr][1]?
  elseif ~long[@arr][(g2 ~> q) & 3]
    \m(!(not 31))
  ifnot p
    word[@g2][0] <>= (arr[0] =>= not (lookdown(q: -1, 3, p)))
  elseif g0.byte[(\m(q)) & 3]
    long[@arr][0] <= \m(not (g1 < p))
  ~g1.word[(\m(q)) & 1]
  repeat
    \m((q))
  while (\m(q)) and i++ < 3
  repeat (31) & 3
    long[@arr][(q) & 3] := q
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r18(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat while (p #> wd[(g2) & 1] - q) and i++ < 3
    long[@arr][2] =>= ((g1 =<= ~bt[1]))
  wd[1] *= ++g1
  repeat
    wd[1] === lookdown(lookup(p << 100: \m(%1010), \m(l0), not l1): -3..0, word[@g2][(p) & 1], 9..5)
  while (^^(arr[(5) & 3])) and i++ < 3
  repeat (q) & 3
    byte[@arr][0] := \m(|<p)
  case l0
    -3..0:
      bytemove(@arr + ((lookdown(g0.byte[1]: lookdown(p: -3..0, 0, 9..5), (q), -1)) & 3), @g0, ((byte[@arr][(p) & 15] or p) & 3) + (((3) ** \m(l0)) & 1))
    1, 2:
      l0 =< = g2
    $8000_0000:
      \m(~~bt[3])
    other:
      arr[((g1.byte[0] or= (q))) & 3]--
  word[@g2][(\m(\m(p))) & 1] &= !l0
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r19(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat while (\m(++arr[0])) and i++ < 3
    longfill(@arr + ((($FF)) & 1) * 4, 0, ((g0) & 1) + 1)
  g2.word[0] -> = -q
  longfill(@arr + ((wd[0]) & 1) * 4, >|(lookdown(%1010: -3..0, p, 9..5)), ((((l1))) & 1) + 1)
  case q
    5..3:
      word[@g2][0] =<= (long[@arr][1] or= >|p)
    -3..0:
      bytefill(@arr + ((lookdown(lookdownz(p: l0, q, p): -3..0, lookdownz(p: g1, q, p), 9..5)) & 3), !(g1.byte[0]), (lookdown(g2: -3..0, (g1), 9..5)) & 3)
    1, 2:
      ~~long[@arr][(lookdown(-250 >> 2: -3..0, l0--, 9..5)) & 3]
    other:
      bytemove(@arr + ((p) & 3), @g0, (((lookdown(g2: -3..0, g2, 9..5))) & 3) + ((?long[@arr][1]) & 1))
  repeat while (-(lookdown(q: -3..0, g1, 9..5)) ** byte[@arr][1]?) and i++ < 3
    wd[1] >> = p
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r20(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  g1--
  byte[@arr][6] *= 2
  ifnot (l1 <<= not (%1010 // 3))
    !byte[@arr][((lookup(q: p, q, p))) & 15]
  elseif \m(|<((100)))
    bytefill(@arr + ((g1 ** q > p) & 3), q, ((arr[0] === q)) & 3)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r21(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  bytemove(@arr + (((bt[(l1) & 3] <-= 31)) & 3), @g0, (((g2 or p)) & 3) + ((\m(1)) & 1))
  bt[(byte[@arr][(g0) & 15]) & 3] |= \m(bt[0]++)
  if byte[@arr][(q) & 15] == q
    longfill(@arr + ((~byte[@arr][(p) & 15]) & 1) * 4, p, ((arr[2]++) & 1) + 1)
  bytefill(@arr + ((~byte[@arr][0]) & 3), \m(||q), (|<p and (word[@g2][0] >>= $8000_0000)) & 3)
  repeat (\m(\m(%1010))) & 3
    if (l1 := lookdown(lookdown(q: -3..0, 31, 9..5): $7FFF_FFFF | g0, lookdownz(q: q, g1, p), \m(p)))
      next
    long[@arr][3] |= g1
  repeat (word[@g2][0]~) & 3
    if (lookdown((g1): l1 #> -4, >|$FF, q))
      next
    g2 >> = (arr[0])
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r22(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  g0++
  g1.word[1] := (\m(-4))
  l0 <-= -250
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r23(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  \m((l0 =< (g1.byte[0] =>= 3)))
  longfill(@arr + (((g2.word[0] //= p)) & 1) * 4, ?long[@arr][0] and p / l0, ((g0) & 1) + 1)
  ifnot (lookdown(lookupz(p: q, p, g1): -3..0, q, 9..5))
    \m(31 - lookdown(p: -3..0, word[@g2][(g1) & 1], 9..5))
  elseif |<q ^ q
    ~g1.word[(not (($7FFF_FFFF))) & 1]
  repeat (\m((byte[@arr][(l0) & 15] // = p >> g0))) & 3
    arr[0] <#= ((long[@arr][3]))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r24(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat i from 1 to ((p // g1)) & 3 step (((q)) & 1) + 1
    byte[@arr][(p) & 15] *= p
  |<g0.byte[(1) & 3]
  arr[1] #>= wd[0]
  repeat (lookdownz(((2)): (q), %1010 < p == l1, \m(lookdownz(p: p, 0, g2)))) & 3
    g1.word[((g2.word[1])) & 1] #>= l1
  word[@g2][0] := bt[0]++ ** \m((long[@arr][2] ><= q))
  case g0
    -1:
      l1 **= p
    1, 2:
      ?bt[1]
    7, -8..-5:
      bytefill(@arr + (((l1)) & 3), p, ((lookdownz(q: q, q, -250))) & 3)
    other:
      \m(((wd[(q) & 1] ~> = p)) // (\m(p)))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r25(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat
    wd[(l1 >> l0 < $FF < -1) & 1] := ~~bt[(g2.word[1]) & 3]
  while (g1.word[1]) and i++ < 3
  long[@arr][2] | = $FF
  arr[2] := lookdown(\m(lookdown(l1: -3..0, $7FFF_FFFF, 9..5)): -3..0, !(arr[(1) & 3]), 9..5)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r26(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (q) & 3
    if g2 ~> long[@arr][(g0) & 3]?
      quit
    \m(p)
  wd[1] ><= arr[1]
  if (not ((long[@arr][(-4) & 3] =<= p)))
    \m($8000_0000)
  repeat ((g2.word[(l1) & 1] #>= %1010 == p) & p) & 3
    if lookupz(\m(3) ~> g1 or p: -(wd[1]), (?wd[1]), $FF)
      next
    \m(^^(%1010))
  repeat
    wd[(q > |<q) & 1] := l0~~
  while (lookup(q: long[@arr][0], g1.byte[2], lookup(1: $FF, $FF, -1) ~> lookupz(p: l0, 0, g1))) and i++ < 3
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r27(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  ifnot !2 <> |<q -> g2.word[0]
    wd[(-l0) & 1]--
  elseif lookdown(\m((arr[3] <#= $FF)): p, lookupz(lookdown(%1010: -3..0, 31, 9..5): l0 / p, ^^q, (p)), p)
    g1.word[1] =>= p
  word[@g2][(^^q) & 1] ->= (>|(bt[3]))
  case g2
    $8000_0000:
      word[@g2][(lookup(lookdownz(g1: q, q, l0): p <- g1, (g1.word[(5) & 1] ->= 1), (g0.byte[3] /= p))) & 1] := (\m((g2.word[(q) & 1] #>= g2)))
    7, -8..-5:
      bytemove(@arr + ((($8000_0000)) & 3), @g0, (((q) <- ~wd[(l0) & 1]) & 3) + ((q) & 1))
    -3..0:
      bytefill(@arr + (((l1++)) & 3), q, (g1.byte[1]~~) & 3)
    other:
      wd[1] >= \m((p ^ l1))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r28(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  case l0
    7, -8..-5:
      bytefill(@arr + ((lookdown(p: -3..0, %1010, 9..5) == (g1.byte[(2) & 3] <= 5)) & 3), (lookdown(l1: -3..0, p, 9..5)), (bt[3]) & 3)
    $8000_0000:
      arr[3] ^= g2.word[0]
    5..3:
      long[@arr][3] <-= lookdownz(lookdown(3 =< q: -3..0, (word[@g2][(p) & 1] <#= p), 9..5): lookdown($8000_0000: 5, q, p) / (l0), \m(l0) == lookdown(g1: p, -250, p), -1 & -q)
    other:
      longfill(@arr + ((((bt[1] <<= p))) & 1) * 4, $7FFF_FFFF =< ?bt[3], ((p >< $8000_0000 <> (byte[@arr][(q) & 15] or= g0)) & 1) + 1)
  repeat while (bt[3]) and i++ < 3
    bytefill(@arr + ((lookdown(-1 * 5: -3..0, 0, 9..5)) & 3), p, (l0) & 3)
  ifnot \m(lookdown(q > 0: -3..0, lookdown(31: -3..0, 2, 9..5), 9..5))
    bytefill(@arr + ((\m($FF)) & 3), lookdown(p: -3..0, p, 9..5) & (g2), (g1.word[0]) & 3)
  elseif ((-4)) / \m(||l1)
    word[@g2][1] === wd[(q) & 1] + 3
  ifnot bt[3]
    \m((arr[0] === g1.word[(l1) & 1]))
  elseif byte[@arr][(long[@arr][0]) & 15]
    \m(p)
  repeat while (wd[(p == q) & 1]) and i++ < 3
    g0~~
  \m(lookdown(p: -3..0, l0, 9..5) // \m(g1) =< (p))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r29(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  ifnot (lookdownz(-4 / g0: \m(p), lookupz(l0: l0, q, l0), lookdown(5: -3..0, $8000_0000, 9..5)))
    longfill(@arr + (((g1) + (q)) & 1) * 4, bt[0], ((p == \m(l0)) & 1) + 1)
  elseif g1
    bytemove(@arr + (((l1 **= (g1 <-= p))) & 3), @g0, ((lookupz(lookup(q: 100, q, q): q <# g1, lookupz(l1: p, p, p), ^^2)) & 3) + ((2) & 1))
  case q
    $8000_0000:
      g2.word[0] <#= wd[1]
    -1:
      bt[(wd[(l0) & 1]) & 3] := %1010
    -3..0:
      arr[(p / lookupz(1: l0, p, q)) & 3] |= ~~long[@arr][(p) & 3] & wd[0]~
    other:
      byte[@arr][15] <-= word[@g2][1]
  bt[3] // = (|<(word[@g2][(1) & 1]))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r30(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  g1.word[(|<q) & 1] ~>= \m(q) ** q >< >|((g2))
  repeat i from 1 to (\m(q > 0)) & 3
    bytefill(@arr + (($7FFF_FFFF) & 3), lookdown(%1010 == g2: -3..0, arr[($7FFF_FFFF) & 3], 9..5), (byte[@arr][15] > not p) & 3)
  bt[(~l0 << lookdown(p: -3..0, g1, 9..5)) & 3] ~>= lookdown(\m(g1): -3..0, bt[2], 9..5) << (l0)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r31(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  ifnot (g2~~)
    word[@g2][(q ~> arr[2]) & 1]~~
  elseif g0~~
    l0 /= g0
  g1 ^= ?l1
  repeat i from 0 to (g1.word[0]--) & 3
    longfill(@arr + ((lookdown(-250: -3..0, $FF + p, 9..5)) & 1) * 4, lookdownz(3: -1, p, $8000_0000) #> word[@g2][0], ((lookdown(\m(p): g0 and q, lookdown(p: -3..0, p, 9..5), long[@arr][3]~~)) & 1) + 1)
  ifnot (l1)
    word[@g2][(\m(||p)) & 1] #>= 1
  elseif q
    wd[1] <-= q
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r32(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  if lookdown(!(lookdown(2: -3..0, 100, 9..5)): -3..0, ((2)), 9..5)
    g1.byte[((g2.word[(%1010) & 1])) & 3] >= lookdown($FF & -250 <> byte[@arr][(p) & 15]++: -3..0, lookup(byte[@arr][8]: (bt[1] ** = p), arr[2], (q)), 9..5)
  else
    word[@g2][((word[@g2][($FF) & 1] &= g1) #> l1) & 1] ->= (g0.byte[1])
  l0 =< = word[@g2][0]
  ifnot lookdownz(\m(lookdown(q: -3..0, q, 9..5)): word[@g2][0], q, q)
    word[@g2][(-4) & 1] := bt[0]
  elseif p
    l1 /= wd[(\m(g1)) & 1]
  if p
    wd[((lookupz(g2: %1010, p, p))) & 1] =>= lookup(p: q, 1, g1) + 5 // (~byte[@arr][10])
  repeat (\m(l0)) & 3
    word[@g2][(\m(1 <- p)) & 1] <= q
  repeat i from 0 to (lookupz(lookdown(q: -3..0, q, 9..5): q, 31, g0 ** q)) & 3 step (((q)) & 1) + 1
    arr[2] := ++bt[2]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r33(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  l1 #>= p
  bytemove(@arr + ((not ((g1))) & 3), @g0, ((q) & 3) + ((q) & 1))
  case p
    7, -8..-5:
      g2.word[(p) & 1] >>= bt[2] and (arr[(q) & 3] &= 0 => l1)
    -1:
      g0.byte[(arr[(p) & 3] / g0.byte[(q) & 3]) & 3]~~
    -3..0:
      \m(lookdown(bt[2]--: -3..0, \m(q), 9..5))
    other:
      \m(q ~> $FF <# 5 & ((l0)))
  repeat
    word[@g2][((\m($8000_0000))) & 1] := lookdown(lookdown(l1: -3..0, l0, 9..5) ** l1: -3..0, (g0), 9..5)
  while (byte[@arr][(3) & 15]) and i++ < 3
  \m(\m(lookdown(>|$FF: -3..0, 2, 9..5)))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r34(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  ifnot wd[1]--
    long[@arr][((g2 <>= p)) & 3] ->= not (\m(wd[(2) & 1]++))
  elseif lookdown(||g0: -3..0, wd[1], 9..5)
    g2.word[1] := l0?
  wd[1] &= lookdown(lookdown(lookupz(q: p, g1, g1): -3..0, (l0), 9..5): bt[3], p, lookdownz((p): -4 / p, ||p, ?long[@arr][1]))
  repeat (lookdown((bt[1] //= p): -3..0, \m(g1) * (g2), 9..5)) & 3
    if p
      next
    g1 =< = \m(arr[3])
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r35(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat while (lookdown(q: -3..0, ((q)), 9..5)) and i++ < 3
    ++bt[(lookdown(q: -3..0, p, 9..5) ~> lookdown(2: 3, l0, g1)) & 3]
  g1.byte[2] := bt[(g0 ** p) & 3]
  repeat
    !l0
  while (q) and i++ < 3
  ifnot ((long[@arr][(q) & 3] **= l0)) ^ p
    |<g2
  elseif (q)
    g2.word[0] >>= g0.byte[(\m(p)) & 3]
  g1.byte[(not q) & 3] **= word[@g2][1] < ((p))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r36(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  longfill(@arr + (((lookdown(l1: -3..0, p, 9..5))) & 1) * 4, $7FFF_FFFF <- byte[@arr][0]++, ((g0~~ == g2 / g1) & 1) + 1)
  repeat while (p) and i++ < 3
    byte[@arr][14] := byte[@arr][3]
  g0.byte[(p) & 3] //= ((0))
  g2 >> = lookup(~~bt[(31) & 3]: p, lookdown(q ~> g2: lookdown(p: -3..0, g1, 9..5), l0 ~> p, p), lookdownz(l1: p, l0, 1) <> word[@g2][1])
  repeat ((||0) / ||(%1010 * g1)) & 3
    long[@arr][2] := (long[@arr][3] **= q)
  ifnot lookdown((word[@g2][(2) & 1] ->= lookupz(q: l0, $7FFF_FFFF, q)): -3..0, p, 9..5)
    long[@arr][(p) & 3] << = p ** 31 ^ !p
  elseif q
    bt[0] -= lookdown(g0.byte[(100) & 3]~: -3..0, p, 9..5)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r37(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (g1.word[((p)) & 1]) & 3
    bytemove(@arr + (((p or q)) & 3), @g0, (((p / 3)) & 3) + ((p) & 1))
  repeat
    long[@arr][((lookdown(p: -3..0, l0, 9..5))) & 3] #>= g2.word[0]
  while (lookup(g1: byte[@arr][12], (g0.byte[1] <#= lookdown(-1: -3..0, q, 9..5)), 31)) and i++ < 3
  if \m((p)) >> lookup((g2): ~~arr[1], ++l1, (-250))
    wd[0] ^= (g1.byte[0])
  else
    l0~
  repeat (q) & 3
    if ((q))
      quit
    g1 <= lookup(q: (\m(p)), ~g1.word[(g1) & 1] < arr[3], word[@g2][(l1) & 1])
  g0.byte[3] => = \m(||(word[@g2][(q) & 1]))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r38(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  \m(p)
  repeat i from 0 to (wd[(-250) & 1]) & 3
    \m(\m(lookup(q | -4: q, word[@g2][1], (g0))))
  repeat while (1 -> \m(%1010) > ++long[@arr][0] == lookdown(l1: q, l1, p)) and i++ < 3
    long[@arr][3] := q
  g1 ->= -1
  repeat (p) & 3
    bytemove(@arr + ((lookdown(lookup(q: g0, p, l0): -3..0, --long[@arr][2], 9..5)) & 3), @g0, (((byte[@arr][(31) & 15] >= g1) / (p)) & 3) + ((q) & 1))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r39(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  bytefill(@arr + ((p) & 3), lookdown((q): -3..0, q, 9..5), (-1) & 3)
  repeat (-1 <> g2.word[0]) & 3
    --wd[0]
  ifnot ||((\m(g1)))
    ++g1
  elseif \m(g0)
    wd[1] // = arr[2]?
  ifnot -250
    long[@arr][0] := ~~l0
  elseif g1.word[((g0)) & 1]
    g0.byte[(wd[1]) & 3] ^= arr[1]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r40(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  if lookdown(word[@g2][1]~~: -3..0, (\m(l0)), 9..5)
    longfill(@arr + ((q << ||(-250)) & 1) * 4, lookdown(l0 or p: -3..0, p < q, 9..5), ((lookdownz(bt[2]: g1 | 31, l0 ^ p, q)) & 1) + 1)
  repeat i from 0 to (word[@g2][0] <# g0) & 3 step 2
    longfill(@arr + ((-250) & 1) * 4, (arr[0] *= q ~> p), (((l1)) & 1) + 1)
  ifnot p
    bytefill(@arr + ((-q / -1 == p) & 3), -4 > 1 ^ 2, (p) & 3)
  elseif 1
    g0.byte[(lookdown(3 // -1: -3..0, g1.byte[(p) & 3], 9..5)) & 3] >> = q
  if (g0 <#= q)
    g1 := l0 =< arr[(0) & 3]
  case g0
    -1:
      bytemove(@arr + ((lookdown(p: -3..0, q, 9..5) ** lookup(p: g0, q, 0)) & 3), @g0, ((lookdown($8000_0000 / p: -3..0, lookupz(%1010: g2, q, q), 9..5)) & 3) + ((g1.word[(p) & 1]) & 1))
    5..3:
      \m(lookdown((q or g0): -3..0, l1, 9..5))
    7, -8..-5:
      word[@g2][1] //= q
    other:
      g2.word[0] += wd[1]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r41(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  byte[@arr][(\m(!q)) & 15] := bt[3]?
  repeat i from 1 to ((word[@g2][0] /= p)) & 3
    word[@g2][1]++
  repeat
    \m(p)
  while ($8000_0000) and i++ < 3
  case g2
    -3..0:
      long[@arr][(l0) & 3] <- = g2
    5..3:
      bt[1] === \m(lookupz(g0 / 3: lookdownz(g1: p, g0, p), lookdown(q: -3..0, q, 9..5), g2.word[0]))
    7, -8..-5:
      g0.byte[(1) & 3]--
    other:
      word[@g2][(!(-q)) & 1] := (--g2)
  case q
    $8000_0000:
      g1.word[(p) & 1] #>= lookdown(5: lookupz(g2 ** q: !g0, (g1.byte[(q) & 3] -= q), lookdown(q: -3..0, g1, 9..5)), (l0) / arr[3], |<(-250))
    5..3:
      l0 - = q or p <- q
    -3..0:
      wd[0] += q
    other:
      g1 := (l1 and= (>|g1))
  repeat (lookupz((arr[0]): (lookdown(q: -3..0, p, 9..5)), lookdown(g1: 1, g2, 5) -> \m(p), p + (g1))) & 3
    if not (((q)))
      next
    ++wd[(word[@g2][0] <> (byte[@arr][(l0) & 15] =>= g2)) & 1]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r42(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  wd[0] * = ((l1))
  repeat while (((l0)) -> lookup(q: q, g1.word[1], ?arr[($7FFF_FFFF) & 3])) and i++ < 3
    --byte[@arr][(p) & 15]
  repeat (wd[0]) & 3
    \m($7FFF_FFFF)
  wd[1] =>= $7FFF_FFFF
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r43(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat
    g1 <>= (g1.word[((arr[3] =>= g2)) & 1] =>= |<q)
  while (p) and i++ < 3
  ~~g1.word[(l0~~) & 1]
  repeat while (!(g1.word[(g0) & 1]++ ** lookupz(1: p, 2, $8000_0000))) and i++ < 3
    \m(--l0)
  ifnot (wd[(g0) & 1])
    byte[@arr][12] := lookdown(>|p and ~~g2.word[(q) & 1]: -3..0, lookdownz(31 ** l1: g2.word[0]~, (g1 =>= q), 0 ** q), 9..5)
  elseif q
    g2 |= 31
  repeat (g0.byte[3]~) & 3
    if \m((word[@g2][1] - = byte[@arr][5]))
      next
    \m(lookup(lookup(p: p, -250, p) >> lookdown(q: -3..0, 3, 9..5): lookdown(word[@g2][(q) & 1]?: -3..0, \m(g0), 9..5), (2), p))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r44(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (lookdown(lookdownz(g1.word[0]: lookdown(5: -3..0, g1, 9..5), ~g0, (p)): -3..0, (g2 << 3), 9..5)) & 3
    if arr[(q) & 3] | \m(wd[1])
      quit
    g2.word[0] <-= \m(q ~> (l0))
  repeat while ((\m(lookdownz(q: q, g1, p)))) and i++ < 3
    g1 === (arr[(q) & 3] ->= 31 ^ q) * l1 == p #> q
  repeat (-(31 // q <> lookup(100: 1, g0, g0))) & 3
    if wd[((p)) & 1]
      quit
    \m(p)
  \m(byte[@arr][((-250)) & 15])
  \m((lookdown(l0: -3..0, l0, 9..5) << >|q))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r45(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  g0.byte[(lookdown(lookdown(g0: q, q, 0): -3..0, (p), 9..5)) & 3] =< = (5) -> lookdown(--word[@g2][(3) & 1]: -3..0, (g0.byte[(p) & 3] ^= l0), 9..5)
  byte[@arr][10] := p << (p) | p
  repeat while (long[@arr][((long[@arr][(p) & 3] =<= l1)) & 3]) and i++ < 3
    g1.byte[1] =<= q
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r46(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat while (0) and i++ < 3
    wd[0] <<= g1.word[(word[@g2][1]) & 1]
  repeat
    \m(++arr[2])
  while (lookdown((arr[(q) & 3] ~>= (g0 or= g0)): (g0.byte[3] &= ||q), lookdown(word[@g2][(p) & 1]?: -3..0, lookup(q: -250, q, g0), 9..5), \m($8000_0000 / p))) and i++ < 3
  repeat (q) & 3
    if (lookdown(p: -3..0, q, 9..5))
      next
    longfill(@arr + ((g0.byte[1]) & 1) * 4, p, (((byte[@arr][(p) & 15] <= wd[1])) & 1) + 1)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r47(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat ((l0 - $7FFF_FFFF =< (g0))) & 3
    if lookdown((p): -3..0, (p), 9..5) =< $FF
      next
    \m((q))
  long[@arr][3] ~>= -250 >< |<q * (l0 /= (long[@arr][2] <#= p))
  g1.byte[(arr[(p) & 3]) & 3] >< = wd[0]
  word[@g2][0]~
  ifnot ||((wd[1] or= g1 ^ q))
    g2.word[1] := (p)
  elseif ||(long[@arr][(-4) & 3])
    l0 += byte[@arr][0]
  ifnot q
    bytemove(@arr + ((q == p / 2) & 3), @g0, ((lookdown(long[@arr][(p) & 3]: -3..0, g0.byte[3]--, 9..5)) & 3) + ((lookdown(q: -250, g1, g0) | g1.word[0]--) & 1))
  elseif lookup($FF: -250, -250, 3) and lookdown(p: -3..0, p, 9..5) * (lookupz(q: l1, p, p))
    g2.word[1]~
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r48(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (l0) & 3
    if lookdown(31: g0.byte[(-4) & 3], lookdown(p: -3..0, 5, 9..5), (\m(q)))
      next
    g0.byte[(q) & 3] - = ?long[@arr][0]
  g1.word[(p) & 1] =<= g2.word[(2) & 1]~
  repeat (g2.word[1]~) & 3
    if $FF
      quit
    bt[(31) & 3] /= (++g0.byte[(g2) & 3])
  repeat (word[@g2][(not p) & 1]) & 3
    if (lookdown(-q: bt[0]++, bt[(q) & 3], lookdown($7FFF_FFFF: p, q, l1)))
      next
    arr[3] >>= -4
  case g2
    5..3:
      \m(g2)
    -1:
      bytemove(@arr + (((bt[($7FFF_FFFF) & 3] ><= word[@g2][0])) & 3), @g0, ((g0 | p #> (3)) & 3) + (((byte[@arr][11] >= long[@arr][1])) & 1))
    7, -8..-5:
      g1.word[0] ><= !(||(lookup(p: q, 2, q)))
    other:
      g0 * = l0 & byte[@arr][(-4) & 15]
  if p
    ++byte[@arr][(byte[@arr][11] / l1 * q) & 15]
  else
    arr[1] := (-1)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r49(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  if arr[(q) & 3]
    \m(lookdown(q >> p: -3..0, (g1), 9..5) <> lookdownz(3 & -250: \m($FF), p, g2 >> g1))
  case l1
    $8000_0000:
      bt[0] <>= $7FFF_FFFF
    7, -8..-5:
      g1 <# = ~~bt[(-250) & 3]
    -1:
      \m(lookdown(lookdown(q: -3..0, %1010, 9..5) ^ lookdownz(q: -250, l1, -250): -3..0, -1, 9..5))
    other:
      long[@arr][(lookdown(word[@g2][(q) & 1]--: -3..0, p, 9..5)) & 3] ><= p
  word[@g2][1] >>= ((bt[3] <= \m(p)))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r50(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  g1 := bt[((-250)) & 3]++
  repeat i from 1 to (||q == wd[(2) & 1]) & 3 step 2
    g2 ^= >|(long[@arr][(l1) & 3]?)
  repeat while (long[@arr][2]) and i++ < 3
    g0.byte[3] <= (-4) or ((q))
  arr[(q) & 3]--
  bytefill(@arr + ((lookupz(lookdownz(l1: q, l1, p): g1 <# p, (g0 #>= p), \m(q))) & 3), ^^(long[@arr][1]), (byte[@arr][0]-- and (q)) & 3)
  g1.byte[(q) & 3] ^= (bt[0] -> = not (-250) <> ||p)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r51(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  if (byte[@arr][($FF) & 15])
    bt[3] //= long[@arr][(q) & 3] ~> lookdown(!l0: -3..0, (g2 or= l1), 9..5)
  word[@g2][((3 + g1)) & 1] #> = word[@g2][1]
  \m(lookdownz(byte[@arr][4]--: -4, lookdown(lookdown(%1010: -3..0, p, 9..5): -3..0, q, 9..5), ((g1.byte[(-4) & 3] #>= g1))))
  long[@arr][0] // = lookdown(g0 ^ q =< g1.word[1]: -3..0, (q) <- \m(q), 9..5)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r52(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat ($FF) & 3
    if ^^((l0 >= p) and bt[0]?)
      next
    bt[1] |= g2
  bt[2] := g2
  long[@arr][3] - = word[@g2][1]
  ifnot ((3))
    byte[@arr][(wd[0]++) & 15] <#= ||(lookdown(g1: -3..0, wd[0], 9..5))
  elseif \m(q | p) or p
    g0.byte[3]?
  g1.word[0] := word[@g2][(lookdownz(q: 100, p, p)) & 1]
  bt[1] *= p & 100 * lookdown(l1: -3..0, l1, 9..5)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r53(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  long[@arr][1] := lookdown((long[@arr][(5) & 3] /= \m(31)): -3..0, ?wd[0], 9..5)
  longfill(@arr + (((-(-250))) & 1) * 4, q, ((p) & 1) + 1)
  repeat i from 0 to (p) & 3
    g1.word[1] &= lookupz(~long[@arr][($FF) & 3]: (q) < 1, ||(-250), g1 <# ~~bt[3])
  repeat ($7FFF_FFFF & p * q ^ g1 <- bt[(q) & 3]) & 3
    g0.byte[(--wd[(-1) & 1]) & 3] := 3 #> ++bt[(-250) & 3] & arr[(q) & 3]~
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r54(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  case p
    $8000_0000:
      g0.byte[1] or= (++bt[0])
    -1:
      ?word[@g2][((($8000_0000))) & 1]
    7, -8..-5:
      g2.word[1] ^= q
    other:
      wd[(lookdown(-250 #> %1010: -3..0, (p), 9..5)) & 1]~
  if l0
    word[@g2][1] <> = (arr[2] <<= g2 and p) | arr[3]
  else
    byte[@arr][15] := 2
  repeat while (lookdown(-p <> wd[(5) & 1]: -3..0, (-1 ** p), 9..5)) and i++ < 3
    g2 := (~~g1)
  \m(q)
  \m(p << lookup((g0.byte[0] //= $8000_0000): \m(1), (q), -250))
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r55(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  bt[1] := |<((1)) & lookdown(p #> 31: -3..0, %1010, 9..5)
  g1.word[0] := \m(\m(lookdown(p: -3..0, l1, 9..5)))
  repeat while (q) and i++ < 3
    wd[((long[@arr][1])) & 1] === (q) >> p <> ^^(p or q)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r56(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  repeat (lookdown(g1.word[(p) & 1]: -3..0, ^^((arr[1] += 3)), 9..5)) & 3
    if p
      quit
    word[@g2][(word[@g2][1]) & 1] := word[@g2][(~l0) & 1]~~
  ifnot ^^(?wd[1])
    byte[@arr][3] := lookup(lookdown(100: -3..0, 2, 9..5): not q, (arr[(q) & 3] >< = q), lookupz(g0: g1, g1, p)) => (lookdown(q: -3..0, l1, 9..5))
  elseif ?bt[((p)) & 3]
    l0 |= not ((q))
  repeat (~bt[3]) & 3
    if lookdown(g1.byte[1]: -3..0, (g0.byte[(g1) & 3] <= (p)), 9..5)
      quit
    bytefill(@arr + ((g0.byte[0] -> (long[@arr][0] ><= q)) & 3), g2 #> p ** -2, ((long[@arr][(-4) & 3] => = (bt[(g2) & 3] <<= q))) & 3)
  repeat (q) & 3
    byte[@arr][(++long[@arr][(l1) & 3]) & 15] <>= \m(2 => l1 ^ l1 <# p)
  repeat (\m($7FFF_FFFF)) & 3
    if long[@arr][(-1 <# q) & 3]--
      next
    byte[@arr][6] := lookdown(wd[1]: -3..0, q / p, 9..5) == (lookdown(p: -3..0, q, 9..5))
  case g1
    1, 2:
      wd[1] and= q
    7, -8..-5:
      g1.word[1] /= q >< lookdown($FF: (g1.word[(100) & 1] |= q), lookdown(2: -3..0, p, 9..5), p)
    5..3:
      word[@g2][((g1.byte[0] | = g1) & 3) & 1] ->= lookdownz(\m((-250)): ((p)), (wd[0] ->= $8000_0000 == q), ($FF >< 5))
    other:
      long[@arr][(lookdown(q: -3..0, lookdown(q: p, g2, q), 9..5)) & 3] >>= p
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r57(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  arr[((p & g2)) & 3] =<= \m((g2.word[(p) & 1] -= lookdown(q: -3..0, g1, 9..5)))
  longfill(@arr + (((word[@g2][1] ->= (p))) & 1) * 4, 31, ((arr[3]) & 1) + 1)
  \m((wd[1] ~>= byte[@arr][8]?) => ((g1 *= p)))
  g0 and= %1010 <- 1 <- 2 or \m(p)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r58(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  case l0
    5..3:
      arr[(g1.byte[2]) & 3] := \m((g1 == g0))
    7, -8..-5:
      bt[3]~~
    $8000_0000:
      g2.word[1] ~>= (((p)))
    other:
      g1 <-= ~byte[@arr][(p) & 15]
  \m(?long[@arr][1])
  arr[(%1010) & 3] <-= p
  \m(\m(p))
  ifnot \m(~arr[1])
    g1.byte[1] := not q >> l1 > g0 and p - l0
  elseif (lookdown(lookdown(p: 2, p, p): -3..0, (q), 9..5))
    long[@arr][((long[@arr][2] =>= \m(l1))) & 3] >< = ^^(g1.word[(-250) & 1])
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB r59(p, q) | l0, l1, i
  g0 := p
  g1 := q
  g2 := p ^ q
  arr[0] := p
  arr[1] := q
  arr[2] := -p
  arr[3] := 5
  wd[0] := p
  wd[1] := q
  bt[0] := p
  bt[1] := q
  bt[2] := 7
  bt[3] := -q
  l0 := q - p
  l1 := 3
  i := 0
  word[@g2][0] + = (^^(g1 - q))
  case p
    5..3:
      \m(lookdown(-(lookdownz(100: p, 5, q)): -3..0, ?byte[@arr][(q) & 15], 9..5))
    -1:
      arr[0] ->= \m(1 - g0) ~> q
    1, 2:
      g0.byte[2] / = ++long[@arr][(long[@arr][2]) & 3]
    other:
      bt[(-p) & 3] := (byte[@arr][2])
  longfill(@arr + ((lookdown(p: -3..0, 100, 9..5) ~> \m(g0)) & 1) * 4, lookdown(l1 => p: p and q, \m(g0), p), ((g0) & 1) + 1)
  -g1.word[0]
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

PUB a0(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 := q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a1(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] := q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a2(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] := q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a3(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 += q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a4(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] += q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a5(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] += q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a6(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 + = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a7(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 -= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a8(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] -= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a9(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] -= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a10(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 - = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a11(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 *= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a12(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] *= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a13(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] *= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a14(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 * = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a15(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 **= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a16(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] **= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a17(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] **= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a18(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 ** = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a19(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 /= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a20(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] /= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a21(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] /= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a22(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 / = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a23(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 //= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a24(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] //= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a25(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] //= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a26(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 // = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a27(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 #>= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a28(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] #>= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a29(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] #>= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a30(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 #> = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a31(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <#= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a32(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] <#= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a33(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] <#= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a34(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <# = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a35(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 &= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a36(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] &= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a37(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] &= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a38(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 & = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a39(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 |= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a40(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] |= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a41(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] |= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a42(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 | = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a43(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 ^= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a44(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] ^= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a45(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] ^= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a46(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 ^ = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a47(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <<= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a48(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] <<= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a49(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] <<= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a50(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 << = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a51(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 >>= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a52(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] >>= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a53(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] >>= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a54(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 >> = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a55(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 ~>= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a56(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] ~>= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a57(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] ~>= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a58(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 ~> = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a59(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 ->= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a60(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] ->= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a61(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] ->= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a62(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 -> = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a63(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <-= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a64(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] <-= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a65(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] <-= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a66(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <- = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a67(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 ><= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a68(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] ><= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a69(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] ><= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a70(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 >< = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a71(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a72(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] <= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a73(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] <= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a74(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 < = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a75(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 >= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a76(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] >= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a77(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] >= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a78(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 > = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a79(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 === q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a80(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] === q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a81(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] === q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a82(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <>= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a83(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] <>= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a84(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] <>= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a85(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 <> = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a86(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 =<= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a87(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] =<= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a88(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] =<= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a89(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 =< = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a90(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 =>= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a91(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] =>= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a92(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] =>= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a93(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 => = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a94(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 and= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a95(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] and= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a96(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] and= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a97(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 and = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a98(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 or= q) + 1
  return (l1 * 1000 + l0) * 3 + l0

PUB a99(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (bt[1] or= q) + 1
  return (l1 * 1000 + bt[1]) * 3 + l0

PUB a100(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (g1.word[1] or= q) + 1
  return (l1 * 1000 + g1.word[1]) * 3 + l0

PUB a101(p, q) | l0, l1
  l0 := p
  g1 := p
  bt[1] := p
  l1 := (l0 or = q) + 1
  return (l1 * 1000 + l0) * 3 + l0

