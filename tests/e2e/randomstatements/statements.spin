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
  wd[1] === (p)
  g1.byte[(g1) & 3] <-= bt[3]~~
  arr[2] >>= (p) <> q
  l1 / = lookdown((q): -3..0, (p), 9..5) or lookdown(q: -3..0, l0, 9..5) - lookdown(p: -3..0, 1, 9..5)
  wd[0] #>= \m((p) // (q))
  repeat i from 0 to (\m(2) and q) & 3 step ((lookdown((-4): -3..0, |<g0, 9..5)) & 1) + 1
    word[@g2][0] - = q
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
  case p
    5..3:
      bt[(lookdown(p: -3..0, 5, 9..5)) & 3] =>= g2.word[0]
    7, -8..-5:
      |<g2
    $8000_0000:
      ?g2.word[($8000_0000) & 1]
    other:
      l0 <- = arr[2]
  \m(p)
  arr[0] *= (%1010)
  wd[1] /= ^^(\m(100) >> q)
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
  arr[0] =>= l0 | q / g0.byte[(q) & 3] >> p
  repeat while (|<p ^ -250 and \m(($FF))) and i++ < 3
    bytefill(@arr + ((word[@g2][(l1) & 1]) & 3), p, (lookdown(||(-250): -3..0, lookdown(l0: -3..0, p, 9..5), 9..5)) & 3)
  l0 := p
  ++arr[($7FFF_FFFF) & 3]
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
  repeat i from 1 to (arr[2]) & 3
    g2 <= (||(lookdown($7FFF_FFFF: -3..0, 100, 9..5)))
  wd[1] and= p
  g2.word[(lookdown((l0): -3..0, \m(g0), 9..5)) & 1] >>= p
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
  repeat while (byte[@arr][10]) and i++ < 3
    arr[0] += lookdown((g0 > q): -3..0, \m((wd[0] #> = q)), 9..5)
  if p
    long[@arr][((g0.byte[(g2) & 3] <# = lookdown(1: 3, $FF, q))) & 3]~
  else
    \m(\m(not (g1 ^ l1)))
  repeat i from 1 to (p) & 3 step ((lookdown(wd[0]?: -3..0, g2.word[1], 9..5)) & 1) + 1
    g1.byte[1] := q
  !g0
  arr[0] <>= lookupz(\m(arr[(q) & 3]--): g1, wd[(-1) & 1], -l0 == l1)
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
  case g1
    7, -8..-5:
      l1 #>= (g0.byte[0] & = |<p > 5 => g2)
    1, 2:
      bt[(\m((g1))) & 3] := lookup(-(\m(p)): lookup(p ~> -1: lookdown(5: -3..0, g0, 9..5), p, --word[@g2][(100) & 1]), q, (g1.word[($7FFF_FFFF) & 1] <-= ||p))
    -3..0:
      g2 <<= (p)
    other:
      bt[((?g1)) & 3] or = \m(lookdownz(lookup(q: -1, $FF, l1): p >< g0, l0 >< q, p << g2))
  bytemove(@arr + (((word[@g2][1] <= q << l1)) & 3), @g0, ((lookdown(l1: -3..0, (p), 9..5)) & 3) + (((g0.byte[3])) & 1))
  word[@g2][(lookdown(bt[(p) & 3]: -3..0, (2), 9..5)) & 1] ><= (q)
  not bt[2]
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
  g0.byte[((q & 5)) & 3] ><= p
  \m(lookdown(~g1.byte[1]: -3..0, \m(g1) -> \m($7FFF_FFFF), 9..5))
  case l0
    -3..0:
      wd[((wd[1]?)) & 1] := lookdown((\m(2)): -3..0, \m((l1 <# = g1)), 9..5)
    $8000_0000:
      --g1
    -1:
      wd[(arr[(100) & 3]) & 1] ^= word[@g2][1]
    other:
      \m(p ~> ~~g2)
  repeat i from 0 to (g0) & 3
    \m(~~g1)
  if (g2 >>= 1) >< q << \m(-250) #> (p)
    g0 //= -1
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
  if long[@arr][2]
    arr[3] << = ((\m(p)))
  ^^bt[3]
  repeat while (lookdown(l1 <> g0: 2, lookdown(l0: -3..0, -4, 9..5), (g2)) <- g1.word[(q) & 1]) and i++ < 3
    byte[@arr][3] or= lookdown(wd[($8000_0000) & 1] ~> p >> g1: -3..0, 5, 9..5)
  if bt[(q) & 3]
    g0 &= lookup(lookupz(1 <> g0: 3 => p, long[@arr][($8000_0000) & 3], l1): %1010, g1.word[0], (lookupz(q: p, $7FFF_FFFF, p)))
  else
    ||wd[1]
  long[@arr][(q) & 3] =>= \m(\m((q)))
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
  word[@g2][0] -= \m(g1.word[0]?) - lookdownz(\m(100): lookdownz(q: q, 100, 0), q ** p, q)
  repeat while ((q)) and i++ < 3
    ~long[@arr][2]
  repeat i from 1 to (p <- \m(g1)) & 3 step ((q) & 1) + 1
    g2.word[(q) & 1] := (arr[2] ^= (p) <- \m(g2))
  repeat i from 1 to (lookdownz(p: g0, g2, p) >> q) & 3
    long[@arr][0] **= g0.byte[3]
  if $7FFF_FFFF
    longfill(@arr + ((\m(bt[(1) & 3])) & 1) * 4, 100, ((p) & 1) + 1)
  else
    long[@arr][(\m(p) <> (-250)) & 3] := >|((bt[1] >= 0))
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
  !g1.byte[0]
  bytefill(@arr + ((long[@arr][(l0) & 3]) & 3), (g1.byte[0] &= p) * p, (q) & 3)
  byte[@arr][((g1.byte[2] &= \m(g2))) & 15] === ++g0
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
  repeat while (lookdown(\m(\m(p)): \m((g1.word[1] <#= p)), ((l1)), wd[(g1) & 1]~)) and i++ < 3
    \m(((byte[@arr][(g0) & 15] or= (p))))
  g2 := ($7FFF_FFFF)
  repeat ((g0)) & 3
    long[@arr][(-(long[@arr][2])) & 3] /= q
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
  bytefill(@arr + ((lookupz(\m(3): ~~g0.byte[1], 1, arr[0])) & 3), 3 >> q * q == -1, (byte[@arr][(g0) & 15]) & 3)
  bytemove(@arr + ((l1) & 3), @g0, ((q) & 3) + ((lookdownz((byte[@arr][(-250) & 15] or= g1): long[@arr][3], g0 <> p, p)) & 1))
  g0.byte[1] := 5
  g1 => = q
  \m(lookdown(lookdown(lookdown(q: q, q, q): -q, p <# l0, p): -3..0, \m((q)), 9..5))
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
  case g1
    -1:
      bytefill(@arr + ((q) & 3), q, (p) & 3)
    $8000_0000:
      g1 =>= p
    7, -8..-5:
      bt[(lookdown((q): -3..0, q, 9..5)) & 3] <> = lookdown(!l0 > 31: -3..0, lookupz(p: q, q, g0) < p, 9..5)
    other:
      g1 * = \m(p > -2)
  if q
    g1.byte[3] <<= (>|q >< l1 << g2)
  case g1
    7, -8..-5:
      \m(31)
    $8000_0000:
      g1 <= g1.byte[0]
    -3..0:
      g0 /= byte[@arr][(lookdown(g0: -3..0, 3, 9..5)) & 15]
    other:
      byte[@arr][1] <= long[@arr][3]++ and lookup(q: q -> g1, q, (q))
  repeat (l0) & 3
    \m(((g2.word[0] <- = p -> q)))
  g1 >= q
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
  long[@arr][((long[@arr][3] => = p)) & 3]++
  if (g1 /= arr[1]~) > q > lookup(q: g0, p, 31)
    word[@g2][0] >>= -(long[@arr][(g1) & 3]--)
  else
    \m(\m(g0))
  l1 >= (word[@g2][(long[@arr][0]++) & 1] <<= p)
  ~bt[(1) & 3]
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
  long[@arr][(q) & 3]~
  repeat (g2) & 3
    \m(0)
  repeat i from 1 to (lookdown(--g2: -3..0, bt[3]--, 9..5)) & 3 step 2
    wd[0]++
  if q <- --long[@arr][(q) & 3]
    word[@g2][0] := p
  longfill(@arr + ((g1) & 1) * 4, g1.byte[3], ((\m($FF)) & 1) + 1)
  case (bt[(g1) & 3]~) + 1
    7, -8..-5:
      bt[(lookdown(31: -3..0, 2, 9..5)) & 3]++
    5..3:
      long[@arr][((!(-1))) & 3]~
    -1:
      long[@arr][(|<(byte[@arr][(q) & 15]--)) & 3] := (g1 ->= $8000_0000)
    other:
      l1 #>= (long[@arr][2] =<= l1--)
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
  byte[@arr][(not (p => g1)) & 15]~~
  case l0
    -3..0:
      bytefill(@arr + ((lookdown(^^p: -3..0, 100 >< q, 9..5)) & 3), \m(byte[@arr][2]), (word[@g2][1]? >< ^^q) & 3)
    -1:
      wd[1] &= ++arr[3]
    5..3:
      l1 <>= q => (g0) #> (0)
    other:
      longfill(@arr + ((~~wd[1]) & 1) * 4, long[@arr][(-1) & 3], ((p) & 1) + 1)
  g0.byte[(\m(q) - l0) & 3] := \m((%1010)) >< q
  bytefill(@arr + ((l1) & 3), (byte[@arr][(q) & 15] or= long[@arr][0]), (p) & 3)
  repeat i from 1 to (lookdown(\m(q): -3..0, -250, 9..5)) & 3
    l0?
  if not (--bt[1] * q)
    arr[(!p) & 3] <-= bt[(lookdown(l0: -3..0, l0, 9..5)) & 3]
  else
    longfill(@arr + ((-250) & 1) * 4, lookupz(100: lookdown(p: -3..0, p, 9..5), (g2 <= p), q & g0), ((\m(q)) & 1) + 1)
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
  if l0
    g1 <-= \m(\m(lookdown(q: 1, 31, p)))
  else
    wd[0] ~>= (g2.word[1] <-= ~long[@arr][(3) & 3] & !q)
  repeat (!(not 31)) & 3
    \m(p)
  word[@g2][0] <>= (arr[0] =>= not (lookdown(q: -1, 3, p)))
  g0.byte[(\m(\m(q))) & 3] <#= g2
  repeat (\m(not (g1 < p))) & 3
    byte[@arr][11] //= \m(q)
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
  wd[1] -= 31
  repeat while ((lookdown($FF: -3..0, 3, 9..5) <- ($8000_0000))) and i++ < 3
    byte[@arr][11] //= ^^(lookdownz(l1: 31, p, l0)) -> q
  g1.word[(++g1) & 1] := q
  bytemove(@arr + ((lookdown(lookupz(g0: -1, l0, p): -3..0, \m(p), 9..5)) & 3), @g0, ((arr[(p) & 3]) & 3) + ((g2.word[0]) & 1))
  repeat i from 0 to ($7FFF_FFFF) & 3 step 2
    longfill(@arr + ((lookdown(q: -3..0, |<$FF, 9..5)) & 1) * 4, g1.byte[1]?, (((lookdownz($FF: l1, q, l1))) & 1) + 1)
  arr[(g2) & 3] := p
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
  repeat i from 1 to (wd[0]-- & |<q) & 3 step 2
    \m((-(lookdown(g2: 1, q, $FF))))
  \m(l0 or p => (31) & ($FF > p))
  word[@g2][1] =<= lookdown(\m(p ^ q): p, (g1.byte[0] or= (q)), bt[0])
  \m(\m(++arr[0]))
  repeat while (($FF)) and i++ < 3
    g1 * = not (arr[2]) << l0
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
  repeat while (wd[0]) and i++ < 3
    word[@g2][1] or= -4
  case l0
    7, -8..-5:
      \m((long[@arr][1] or= >|p))
    5..3:
      bytefill(@arr + ((lookdown(lookdownz(p: l0, q, p): -3..0, lookdownz(p: g1, q, p), 9..5)) & 3), !(g1.byte[0]), (lookdown(g2: -3..0, (g1), 9..5)) & 3)
    1, 2:
      ~~long[@arr][(lookdown(-250 >> 2: -3..0, l0--, 9..5)) & 3]
    other:
      bytemove(@arr + ((p) & 3), @g0, (((lookdown(g2: -3..0, g2, 9..5))) & 3) + ((?long[@arr][1]) & 1))
  repeat while (-(lookdown(q: -3..0, g1, 9..5)) ** byte[@arr][1]?) and i++ < 3
    wd[1] >> = p
  wd[0] //= lookdown($FF ** p: -3..0, q, 9..5) / lookdown(|<(%1010): (g2), p / q, (g2 < = q))
  repeat i from 0 to (2) & 3
    \m(\m(~~g2))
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
  longfill(@arr + (((\m(31))) & 1) * 4, (arr[0] === p) >< (p), ((>|(word[@g2][0])) & 1) + 1)
  if not p or \m(%1010) <- g1
    byte[@arr][4] and= -250
  bt[(\m(bt[0]++)) & 3] ~>= byte[@arr][(lookupz(l1: q, 100, q)) & 15]
  bytefill(@arr + ((\m(arr[2]++)) & 3), (g1.word[(q) & 1] | = \m(5)), (q and p <- (word[@g2][0] >>= $8000_0000)) & 3)
  g2.word[(g0.byte[0]) & 1] >= q | p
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
  ~bt[2]
  repeat ((lookdown(lookdown(p: -3..0, l0, 9..5): -3..0, (31), 9..5))) & 3
    long[@arr][3] |= g1
  ~~word[@g2][0]
  repeat while (((lookdown($7FFF_FFFF: g1, q, -250)))) and i++ < 3
    g2 ->= l0-- / p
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
  wd[0] -= lookdown(\m(g2.word[1]): -3..0, -4, 9..5)
  l0 <-= -250
  case l0
    -3..0:
      \m((g2.word[0] //= p))
    7, -8..-5:
      l1 and= |<3
    5..3:
      l0 ^= ((bt[1] **= (q)))
    other:
      \m(lookdown(q: -3..0, \m($8000_0000), 9..5))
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
  byte[@arr][(++word[@g2][0]) & 15] += 31
  g0 := ++word[@g2][(bt[2]) & 1]
  \m(lookdown(q: -3..0, q, 9..5))
  bt[2] := q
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
  if q
    bytefill(@arr + ((\m((byte[@arr][(l0) & 15] // = p))) & 3), --bt[(p) & 3], (((1))) & 3)
  long[@arr][0] := \m(|<(p // g1))
  byte[@arr][(p) & 15] *= p
  |<g0.byte[(1) & 3]
  arr[1] #>= wd[0]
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
  if q
    wd[1] >>= lookdown((g0 /= l1): -3..0, \m(lookdownz(p: p, 0, g2)), 9..5)
  if ((g0))
    g1.word[((g2.word[1])) & 1] #>= l1
  else
    \m(word[@g2][(q) & 1] <# q)
  repeat while (p) and i++ < 3
    g2.word[((p ~> l1)) & 1]~
  byte[@arr][5] ~> = (p)
  arr[3] &= lookdown(g2.word[(q) & 1]: -3..0, byte[@arr][10], 9..5) #> lookdown(lookdown(l1: p, $FF, q): -3..0, arr[(31) & 3], 9..5)
  bt[(long[@arr][1] == p) & 3] or= lookup(g2.word[1]: (lookupz(p: q, -250, q)), l0 and q + p, p)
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
  repeat while (g2) and i++ < 3
    \m(g1.word[1])
  long[@arr][2] | = $FF
  arr[2] := lookdown(\m(lookdown(l1: -3..0, $7FFF_FFFF, 9..5)): -3..0, !(arr[(1) & 3]), 9..5)
  \m((l1 - = g2 ~> long[@arr][(g0) & 3]?))
  repeat (p) & 3
    wd[1] ><= arr[1]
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
  if not ((long[@arr][(-4) & 3] =<= \m(-1)))
    bytefill(@arr + ((g1) & 3), >|((g2.word[(l1) & 1] #>= 2)), ((g1 ->= -g1)) & 3)
  \m((?wd[1]))
  case l0
    1, 2:
      long[@arr][(arr[(g1) & 3]-- or >|(-250)) & 3] or= q > |<q ** l0~~
    -1:
      --arr[(g0.byte[0]++) & 3]
    5..3:
      longfill(@arr + ((p or q) & 1) * 4, 1, ((p) & 1) + 1)
    other:
      !g1
  g1 **= (arr[(q) & 3] <#= 2)
  ~~long[@arr][(lookdown(g2.word[0]: -3..0, lookupz($FF: g2, p, q), 9..5)) & 3]
  g2.word[0] **= ||(^^q) << (\m(g2))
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
  repeat i from 0 to (p) & 3
    bytemove(@arr + ((\m((arr[3] <#= $FF))) & 3), @g0, ((~byte[@arr][2]) & 3) + ((lookdownz($7FFF_FFFF: lookdown(l1: -3..0, -1, 9..5), (q), >|g0)) & 1))
  repeat (q <> lookdown(!q: p, p <- g1, (g1.word[(5) & 1] ->= 1))) & 3
    g2.word[(q) & 1] or= p
  repeat (lookdown(100 ~> lookdown(31: l0, p, l1): -3..0, (q) <- ~wd[(l0) & 1], 9..5)) & 3
    \m(q)
  repeat i from 1 to (||((wd[(p) & 1] >= q))) & 3 step ((l1++ <- q) & 1) + 1
    longfill(@arr + ((q ^ \m(l1)) & 1) * 4, lookupz((q): ^^q, ^^l1, word[@g2][1]), ((~~l1) & 1) + 1)
  longfill(@arr + (($7FFF_FFFF) & 1) * 4, lookdown((g1.word[1] | = 2): -3..0, q & l1, 9..5), (((arr[1] =>= g1 ** q)) & 1) + 1)
  case p
    5..3:
      g2 &= wd[(-1) & 1]
    $8000_0000:
      word[@g2][(^^((l0))) & 1] := bt[1] + lookup(word[@g2][1]: (word[@g2][(p) & 1] <#= p), (5), p >> g2)
    -3..0:
      g1.word[1] >< = q << (byte[@arr][(q) & 15] or= g0) >< bt[3]
    other:
      bytefill(@arr + ((lookdown(-1 * 5: -3..0, 0, 9..5)) & 3), p, (l0) & 3)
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
  case g1
    7, -8..-5:
      g0 := lookdown(g2: -3..0, p, 9..5) & (!p)
    -3..0:
      bt[1] **= lookdown($FF: -3..0, \m(||l1), 9..5)
    5..3:
      word[@g2][1] === wd[(q) & 1] + 3
    other:
      bytefill(@arr + ((lookdown(100: -3..0, %1010, 9..5) <# g1.word[(l1) & 1]) & 3), byte[@arr][(100) & 15], (((1))) & 3)
  if wd[(p == q) & 1]
    g0~~
  else
    bt[(>|((byte[@arr][5] ^= q))) & 3] += not p
  bytefill(@arr + ((~bt[3]) & 3), byte[@arr][(q) & 15], (lookdown(5: -3..0, $8000_0000, 9..5) => lookdown(q: -3..0, l0, 9..5)) & 3)
  long[@arr][(q) & 3] += (bt[1]) + (bt[0])
  case g0
    1, 2:
      l1 := long[@arr][2]
    5..3:
      \m($FF >< >|(lookdownz(p: g1, q, g1)))
    $8000_0000:
      longfill(@arr + ((^^((g2))) & 1) * 4, word[@g2][($8000_0000) & 1], ((p) & 1) + 1)
    other:
      \m((q) < p ** lookdown(byte[@arr][12]: 2, p | g2, -250))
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
  bytemove(@arr + ((lookdown(1: lookdown(2: -3..0, g2, 9..5), g0 & q, g0)) & 3), @g0, ((p / lookupz(1: l0, p, q)) & 3) + ((g1?) & 1))
  repeat (~~long[@arr][(\m(p)) & 3]) & 3
    wd[0] ~>= lookdown((word[@g2][1]): -3..0, bt[3], 9..5)
  ||g1.byte[1]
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
  repeat while ((g0)) and i++ < 3
    g1.word[(|<q) & 1] ~>= \m(q) ** q >< >|((g2))
  repeat i from 1 to (\m(q > 0)) & 3
    bytefill(@arr + (($7FFF_FFFF) & 3), lookdown(%1010 == g2: -3..0, arr[($7FFF_FFFF) & 3], 9..5), (byte[@arr][15] > not p) & 3)
  bt[(~l0 << lookdown(p: -3..0, g1, 9..5)) & 3] ~>= lookdown(\m(g1): -3..0, bt[2], 9..5) << (l0)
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
  if g2~~
    word[@g2][(q ~> arr[2]) & 1]~~
  arr[2] or= (g0 & q)
  ^^g2.word[0]
  case g1
    $8000_0000:
      wd[1] := bt[3] <> -250
    -3..0:
      l1 =>= \m(lookdownz(3: -1, p, $8000_0000) #> word[@g2][0])
    5..3:
      bytemove(@arr + ((q and (q)) & 3), @g0, ((\m(p) =< long[@arr][3]~~) & 3) + ((||p) & 1))
    other:
      \m((l1))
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
  case p
    5..3:
      wd[(1) & 1] - = !(\m($7FFF_FFFF))
    7, -8..-5:
      l0~
    1, 2:
      g2--
    other:
      not byte[@arr][3]
  case p
    5..3:
      arr[(!(lookdown(l1: -3..0, p, 9..5))) & 3] := (q)
    7, -8..-5:
      arr[(lookdown((g1.byte[(p) & 3] and = l1): -3..0, arr[3], 9..5)) & 3] ><= arr[2]
    1, 2:
      |<long[@arr][(lookdown(p: lookdown(p: -3..0, %1010, 9..5), \m(p), q)) & 3]
    other:
      bt[1] >= ((g0.byte[1]))
  l0 =< = word[@g2][0]
  bt[1] := lookup(arr[(g2) & 3]: \m(l0), (q), lookdown(p: -3..0, l0, 9..5)) <> wd[(p) & 1]
  bt[1] <# = ~arr[0]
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
  repeat (\m((lookup(q: -1, 5, g1)))) & 3
    word[@g2][0] | = q
  bytefill(@arr + (((wd[1] | = lookdown(p: -3..0, p, 9..5))) & 3), l0, (p >< 1 <- p) & 3)
  repeat ((arr[((g0)) & 3] <-= lookupz(lookdown(q: -3..0, q, 9..5): q, 31, g0 ** q))) & 3
    arr[2] := ++bt[2]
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
  g1.byte[2]~~
  l0 / = lookdown(l0: -3..0, (1) / byte[@arr][(0) & 15], 9..5)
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
  longfill(@arr + ((lookdown(>|$FF: -3..0, 2, 9..5)) & 1) * 4, q, ((q <# g2.word[(p) & 1]?) & 1) + 1)
  repeat while (p) and i++ < 3
    >|g1.byte[1]
  byte[@arr][2]++
  case p
    -1:
      g2.word[(lookupz(|<q: -p, (long[@arr][3] =<= g0), lookdown(q: -3..0, l0, 9..5))) & 1] := |<(g1.word[1]?)
    7, -8..-5:
      arr[(?long[@arr][1]) & 3] <= lookdown((not q): -3..0, lookup(lookdown(p: -3..0, g1, 9..5): p, g1 #> q, (l0)), 9..5)
    5..3:
      wd[0] =<= \m(l1 / q) * \m(arr[3])
    other:
      g1.byte[3] := (byte[@arr][13])
  byte[@arr][5] #>= lookdown(lookdown(31: -3..0, q, 9..5): -3..0, p <> g1, 9..5) ~> 100 =< q & lookdown(p: -3..0, g1, 9..5)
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
  byte[@arr][(word[@g2][1] or lookdownz(5: q, p, p)) & 15] ~>= lookupz((long[@arr][(5) & 3] <<= (word[@g2][(q) & 1] ->= g0)): wd[(l0) & 1], p, lookupz(\m(p): ~~g2.word[0], \m(-1), lookdown(g1: -3..0, p, 9..5)))
  \m((\m((l1))))
  repeat while (lookdown(\m(l1 <- q): -3..0, 0, 9..5)) and i++ < 3
    longfill(@arr + ((g0~~) & 1) * 4, g1-- / q => g0, ((!(l0--)) & 1) + 1)
  repeat (((0))) & 3
    g2 >> = lookup(~~bt[(31) & 3]: p, lookdown(q ~> g2: lookdown(p: -3..0, g1, 9..5), l0 ~> p, p), lookdownz(l1: p, l0, 1) <> word[@g2][1])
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
  long[@arr][(q) & 3] := ||(\m(-250) * -4 // q)
  \m(q & lookdown(q: -3..0, l0, 9..5) & g1.word[1] => byte[@arr][12])
  long[@arr][(p) & 3] << = p ** 31 ^ !p
  word[@g2][(q == ^^p) & 1] & = -4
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
  g1.word[0] := lookup(lookdown((l0 =<= 2): -3..0, (wd[($7FFF_FFFF) & 1] /= p), 9..5): (^^l0), \m(p =< 1), (l0))
  case q
    1, 2:
      longfill(@arr + ((lookup(g1: (g0.byte[1] <#= p), >|q, 31)) & 1) * 4, (q >> p), ((lookup((g2): ~~arr[1], ++l1, (-250))) & 1) + 1)
    -1:
      wd[0] ^= (g1.byte[0])
    -3..0:
      arr[0] ->= -((($7FFF_FFFF)))
    other:
      \m(>|p > (g2) + ~g1.word[(g1) & 1])
  arr[3] *= q * p
  word[@g2][0] += ||(word[@g2][(q) & 1])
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
  \m(p)
  repeat i from 0 to (wd[(-250) & 1]) & 3
    \m(\m(lookup(q | -4: q, word[@g2][1], (g0))))
  repeat while (1 -> \m(%1010) > ++long[@arr][0] == lookdown(l1: q, l1, p)) and i++ < 3
    long[@arr][3] := q
  g1 ->= -1
  repeat (p) & 3
    bytemove(@arr + ((lookdown(lookup(q: g0, p, l0): -3..0, --long[@arr][2], 9..5)) & 3), @g0, (((byte[@arr][(31) & 15] >= g1) / (p)) & 3) + ((q) & 1))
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
  bytefill(@arr + ((p) & 3), lookdown((q): -3..0, q, 9..5), (-1) & 3)
  repeat (-1 <> g2.word[0]) & 3
    --wd[0]
  \m(^^((\m(g1))))
  byte[@arr][0] := g1.word[0]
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
  repeat i from 0 to (g1.word[1]) & 3 step 2
    g1.word[((3)) & 1] & = lookdown(wd[1]: -3..0, \m(!q), 9..5)
  repeat ((lookdown(q: -3..0, q, 9..5)) & \m((l1))) & 3
    g2 <#= word[@g2][(l0 or p) & 1]--
  case l0
    7, -8..-5:
      l1 := (bt[2])
    5..3:
      g1.word[(>|l1) & 1] := word[@g2][0] <# g0
    $8000_0000:
      longfill(@arr + ((-250) & 1) * 4, (arr[0] *= q ~> p), (((l1)) & 1) + 1)
    other:
      g1.byte[1] **= $7FFF_FFFF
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
  case g2
    -3..0:
      arr[(^^q / 3 // -1) & 3] *= ^^((>|p))
    7, -8..-5:
      ^^l0
    1, 2:
      \m(((g0 <#= q)))
    other:
      g1 := l0 =< arr[(0) & 3]
  repeat while (g0.byte[0]) and i++ < 3
    \m(p)
  bytemove(@arr + ((lookdown($8000_0000 ** g2: -3..0, (q), 9..5)) & 3), @g0, ((bt[(p) & 3]) & 3) + ((100) & 1))
  bytemove(@arr + ((lookdown($8000_0000 / p: -3..0, lookupz(%1010: g2, q, q), 9..5)) & 3), @g0, ((g1.word[(p) & 1]) & 3) + ((lookdown((g2): -3..0, lookdown(g0: -3..0, 100, 9..5), 9..5)) & 1))
  repeat i from 1 to (q or p) & 3 step 2
    arr[(wd[1]) & 3] := (lookupz(\m(q): lookdown(q: p, g2, q), \m(q), p =< q))
  g2 := p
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
  bt[(p) & 3] >>= (q)
  word[@g2][(p) & 1] <-= bt[(g0) & 3] ~> (l0~~)
  g0.byte[0] =< = q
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
  repeat i from 0 to (-0) & 3 step 2
    bt[2] <-= -(^^q)
  if --g2
    \m(lookdownz((g1.word[1] | = q) or (p): (p), \m(g1 <- q), g2.word[1]))
  else
    g0.byte[(\m(2)) & 3] := \m(lookdown(p <> g0: -3..0, (g1.byte[(q) & 3] -= q), 9..5))
  long[@arr][3] := wd[0]
  arr[2] #> = \m(((word[@g2][1] === q)))
  ||wd[(arr[3]) & 1]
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
  if -250
    g2 += -4
  else
    arr[1] ->= p
  repeat (q) & 3
    wd[0] += q
  repeat (p | long[@arr][2]) & 3
    \m((bt[1] <<= lookdown(lookdown(q: -3..0, p, 9..5): -3..0, q -> p, 9..5)))
  ||l1
  bytefill(@arr + ((\m(p) // p + l0) & 3), wd[0], (q) & 3)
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
  \m(((g0 <- p)))
  wd[0] ><= p
  bytemove(@arr + ((lookdownz(q: l0 and l1, (q), ~~g1)) & 3), @g0, ((g1.word[1]) & 3) + ((?arr[($7FFF_FFFF) & 3]) & 1))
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
  long[@arr][3] &= -4
  repeat i from 0 to (lookdown(%1010: -3..0, 100, 9..5) <- g1) & 3 step ((p) & 1) + 1
    word[@g2][0]~~
  g0.byte[1] <>= (g1.word[((arr[3] =>= g2)) & 1] =>= |<q)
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
  wd[((g1.word[(q) & 1] <= p // -250)) & 1] := g1++
  byte[@arr][8] := g1.word[1]
  repeat (3) & 3
    arr[1] &= ((wd[(g0) & 1]))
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
  case l0
    $8000_0000:
      bytefill(@arr + ((--l0) & 3), -250, (g0.byte[3]~) & 3)
    -3..0:
      g1.byte[(byte[@arr][5]) & 3] <-= lookdown(word[@g2][(q) & 1]?: -3..0, \m(-q), 9..5)
    1, 2:
      bt[(-($FF >> p)) & 3] => = \m((arr[2] >>= lookdown(3: -3..0, q, 9..5)))
    other:
      g1.byte[(p and g2 >< g0 / 5) & 3]++
  l0?
  wd[1] //= --arr[3]
  repeat (\m(q ~> (l0))) & 3
    longfill(@arr + (((\m(l0))) & 1) * 4, (p #> q), ((lookdown($7FFF_FFFF: -3..0, p * q, 9..5)) & 1) + 1)
  if >|((-4) ^ l0)
    bt[(p #> q) & 3] ^= -(31 // q <> lookup(100: 1, g0, g0))
  wd[((100 <- p)) & 1] *= ((q))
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
  g2.word[1] //= g0.byte[0]
  repeat i from 1 to (bt[3]) & 3 step 2
    l1 #>= (5)
  repeat (lookdown(--word[@g2][(3) & 1]: -3..0, (g0.byte[(p) & 3] ^= (g1)), 9..5)) & 3
    g1.word[1]++
  longfill(@arr + ((q) & 1) * 4, p << (p), ((p) & 1) + 1)
  repeat while (long[@arr][((long[@arr][(p) & 3] =<= l1)) & 3]) and i++ < 3
    g1.byte[1] =<= q
  arr[1] |= p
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
  bytefill(@arr + ((word[@g2][1] #> ++arr[2]) & 3), lookdown(lookdown(g0: -3..0, q, 9..5): (g0.byte[3] &= p), p // l1, l0 | p), (\m($8000_0000 / p)) & 3)
  repeat i from 0 to (lookdown((%1010): -3..0, arr[(g0) & 3], 9..5)) & 3 step (((word[@g2][1] and= q)) & 1) + 1
    bytemove(@arr + ((lookdown(p: -3..0, q, 9..5)) & 3), @g0, ((g0.byte[1]) & 3) + ((p) & 1))
  \m(lookup(^^p < $FF: \m(100) >> wd[1], (long[@arr][(q) & 3]), p > --wd[1]))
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
  bt[3] -> = ((lookdown(-4: -3..0, $7FFF_FFFF, 9..5)))
  g1.byte[3] <-= (l0 /= (long[@arr][2] <#= p & -1))
  g1.byte[1] //= p
  repeat while (||((wd[1] or= p)) >> arr[3] == \m(q)) and i++ < 3
    bytemove(@arr + ((p) & 3), @g0, ((||(long[@arr][(-4) & 3])) & 3) + (((l0 += byte[@arr][0])) & 1))
  repeat i from 1 to (q == p / 2) & 3 step ((q) & 1) + 1
    ||l1
  l1 ^= q & (5 <# g1)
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
  wd[1] *= (g1.word[0]--)
  arr[1] =>= (lookdown((p): -3..0, lookup($FF: -250, -250, 3), 9..5))
  byte[@arr][((word[@g2][1] <<= g1) => (p)) & 15] := ++word[@g2][1]
  repeat (++long[@arr][1]) & 3
    l0 << = not ((-4) + lookdown(q: -3..0, 1, 9..5))
  if \m(lookup(2: q, p, q) == lookup(p: %1010, q, -250))
    g1 or= g2.word[(2) & 1]~
  longfill(@arr + ((g2.word[1]~) & 1) * 4, $FF, ((\m(q | 3)) & 1) + 1)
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
  case p
    -3..0:
      g2.word[1] <>= bt[0]
    5..3:
      g0 or = (lookdown($7FFF_FFFF: p, q, l1)) - ||(byte[@arr][13])
    7, -8..-5:
      arr[3] >>= -4
    other:
      \m((arr[(31) & 3] =>= -(?word[@g2][0])))
  g1.byte[1] += \m((bt[($7FFF_FFFF) & 3] ><= word[@g2][0]))
  repeat i from 1 to (lookdown(not p: lookdown(p: -3..0, $7FFF_FFFF, 9..5), (-250), word[@g2][0]~~)) & 3 step ((g0 | p #> (3)) & 1) + 1
    byte[@arr][((p == 31)) & 15] >> = (bt[(1) & 3] *= l0 & byte[@arr][(-4) & 15])
  if p
    ++byte[@arr][(byte[@arr][11] / l1 * q) & 15]
  else
    arr[1] := (-1)
  long[@arr][0] * = q
  repeat (lookdown(q >> p: -3..0, (g1), 9..5) <> lookdownz(3 & -250: \m($FF), p, g2 >> g1)) & 3
    arr[0] := lookdown(lookup(2: q, %1010, q): -3..0, 0 ** g0, 9..5) ^ -(--word[@g2][(g0) & 1])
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
  -long[@arr][((l0 <>= 100)) & 3]
  long[@arr][0]~
  g1.word[(~~byte[@arr][(l1) & 15]) & 1] #>= lookdownz(long[@arr][(p) & 3]: 100 >> 1 + ||q, ((bt[3] <= q)), (byte[@arr][4] <>= bt[(100) & 3]++))
  \m(lookdown((long[@arr][(l1) & 3] ^= (p)): ||q == wd[(2) & 1], q, \m(\m(p))))
  \m((l1 ><= p))
  repeat ((-4) or ((q))) & 3
    arr[(q) & 3] //= lookdownz(p and q < q: wd[(p) & 1] <# (g0 #>= p), \m(\m(q)), lookdownz(l1: q, l1, p) <> ^^q)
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
  case ((lookup(g1.byte[(q) & 3]: g1.byte[(g0) & 3], \m(p), 0 << p))) + 1
    -3..0:
      \m(bt[3] * lookdown(l0: -3..0, 2, 9..5) #> (p))
    -1:
      long[@arr][2] or = (p) < long[@arr][1]++ >< g0.byte[(1) & 3] >< byte[@arr][(q) & 15]
    7, -8..-5:
      byte[@arr][7] - = ~~l0
    other:
      g1.byte[(lookdown(l1 + q: -3..0, byte[@arr][4]--, 9..5)) & 3] := ((g1 //= lookdown(l1: -3..0, g0, 9..5)))
  \m(long[@arr][0])
  bytefill(@arr + ((^^(lookdownz($8000_0000: q, q, q))) & 3), $FF, (^^(p and g1)) & 3)
  repeat i from 0 to (g2 ^ lookdown(p: -3..0, p, 9..5)) & 3 step 2
    long[@arr][3] - = word[@g2][1]
  repeat i from 1 to (wd[0]++ < not p) & 3
    bytemove(@arr + ((g1) & 3), @g0, ((wd[0]) & 3) + ((\m(p) or (q)) & 1))
  arr[(p) & 3] ~>= (wd[1] =<= g1.word[0])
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
  word[@g2][(lookup(100: word[@g2][(p) & 1], g1 + g0, -g2)) & 1] ><= wd[0] << lookdown((long[@arr][(5) & 3] /= q): -3..0, p, 9..5)
  if (^^(l1 <- p))
    bt[0] &= ~~l1
  arr[(p) & 3] := q << lookdown((byte[@arr][12] ><= l0): -3..0, (0), 9..5)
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
  bytefill(@arr + ((l0 <# q >< (g2)) & 3), --long[@arr][0], (\m(p) & lookdown(g2: -3..0, q, 9..5)) & 3)
  bt[(bt[(q) & 3]) & 3] := (bt[(--wd[(-1) & 1]) & 3] =>= 3 >< $8000_0000 & g0)
  bytefill(@arr + ((q) & 3), q, (q) & 3)
  long[@arr][2] := g0.byte[(l1) & 3]
  bytefill(@arr + ((q) & 3), -4, (g2.word[1]) & 3)
  return g0 + g1 * 3 + g2 * 5 + arr[0] * 7 + arr[1] * 11 + arr[2] * 13 + arr[3] * 17 + bt[0] * 19 + bt[1] * 23 + bt[2] * 29 + bt[3] * 31 + wd[0] * 37 + wd[1] * 41 + l0 * 43 + l1 * 47 + i * 53

