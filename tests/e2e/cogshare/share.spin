' Cogs share hub memory at every optimisation level: a cog that waits in a
' loop for another cog's flag sees the flag, and then every store that cog
' made before it, for VAR and DAT variables and through long[...] and
' byte[...][...] views of them. Each wait loop's body counts in a local and
' touches no hub variable, so only the flag's reads can end it; the last
' methods wait in loops without a body, as Spin programs do.
VAR
  long count, done
  long data, ready, sum
  long stack[32]
  long stack2[32]
  byte flags[4]

DAT
  dcount long 0
  dflag  long 0

PUB flag | spins
  ' the worker stores count, then done; this cog waits for done
  count := 0
  done := 0
  spins := 0
  cognew(setflag, @stack)
  repeat until done
    spins++
  return count

PRI setflag
  count := 42
  done := -1

PUB longview | spins
  ' this cog waits through long[@done]; the worker stores count through
  ' long[@count] and done as a variable
  count := 0
  done := 0
  spins := 0
  cognew(setlongview, @stack)
  repeat until long[@done]
    spins++
  return count

PRI setlongview
  long[@count] := 42
  done := -1

PUB byteview | spins
  ' one byte of the long done, read through byte[@done][1], sees the long store
  count := 0
  done := 0
  spins := 0
  cognew(setflag, @stack)
  repeat until byte[@done][1]
    spins++
  return count

PUB bytestore(i) | p, spins
  ' the worker stores flags[i] through byte[p][i]; this cog waits on the
  ' byte variable itself, then reads count
  p := @flags
  bytefill(@flags, 0, 4)
  count := 0
  spins := 0
  cognew(setbytes(p, i), @stack)
  repeat until flags[i]
    spins++
  return count + flags[i] * 100 + flags[(i + 1) // 4]

PRI setbytes(p, i)
  count := 42
  byte[p][i] := 7

PUB datflag | spins
  ' the same through DAT variables
  dcount := 0
  dflag := 0
  spins := 0
  cognew(setdat, @stack)
  repeat until dflag
    spins++
  return dcount

PRI setdat
  dcount := 42
  dflag := -1

PUB handoff(n) | i, spins
  ' this cog hands the values 1 to n to a worker one at a time: data, then
  ' ready; the worker adds each value to sum once it sees ready, then clears
  ' ready; sum holds them all once the last ready is cleared
  sum := 0
  ready := 0
  spins := 0
  cognew(consume(n), @stack2)
  repeat i from 1 to n
    data := i
    ready := -1
    repeat while ready
      spins++
  return sum

PRI consume(n) | k, spins
  spins := 0
  repeat k from 1 to n
    repeat until ready
      spins++
    sum += data
    ready := 0

' The same waits written as Spin programs write them: loops without a body.
PUB bareflag
  count := 0
  done := 0
  cognew(setflag, @stack)
  repeat until done
  return count

PUB bareview
  count := 0
  done := 0
  cognew(setlongview, @stack)
  repeat until long[@done]
  return count

PUB baredat
  dcount := 0
  dflag := 0
  cognew(setdat, @stack)
  repeat until dflag
  return dcount

PUB barehandoff(n) | i
  sum := 0
  ready := 0
  cognew(bareconsume(n), @stack2)
  repeat i from 1 to n
    data := i
    ready := -1
    repeat while ready
  return sum

PRI bareconsume(n) | k
  repeat k from 1 to n
    repeat until ready
    sum += data
    ready := 0
