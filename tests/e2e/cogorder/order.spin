' Cogs run in the order they were started: each round starts two cogs one
' after the other, both wait the same time and then race for a lock. On the
' chip the first started always takes it, since its wait ends first.
VAR
  long stack[64]
  long done[3]
  long winner, lock

PUB race(rounds, delay) | r, wins
  ' the rounds the first-started cog won
  lock := locknew
  wins := 0
  repeat r from 1 to rounds
    winner := 0
    longfill(@done, 0, 3)
    cognew(racer(1, delay), @stack)
    cognew(racer(2, delay), @stack[32])
    repeat until done[1] and done[2]
    if winner == 1
      wins++
    lockclr(lock)
  lockret(lock)
  return wins

PRI racer(me, delay)
  waitcnt(cnt + delay)
  if not lockset(lock)
    winner := me
  done[me] := -1
