' Hub access cost: an insertion sort over a VAR array, reached only through
' an address held in a local (long[p][i]), repeated over fresh data.
CON
  N = 2000
  ROUNDS = 300
OBJ
  ser : "FullDuplexSerial"
VAR
  long data[N]
  long seed
PUB main | round, check
  ser.start(31, 30, 0, 115200)
  seed := 12345
  check := 0
  repeat round from 1 to ROUNDS
    fill(@data)
    sort(@data, N)
    check := (check * 31 + data[0] + data[N / 2] + data[N - 1]) & $FF_FFFF
  ser.dec(check)
  ser.tx(13)

PRI fill(p) | i
  repeat i from 0 to N - 1
    long[p][i] := ?seed

PRI sort(p, n) | i, j, v
  repeat i from 1 to n - 1
    v := long[p][i]
    j := i - 1
    repeat while j => 0 and long[p][j] > v
      long[p][j + 1] := long[p][j]
      j--
    long[p][j + 1] := v
