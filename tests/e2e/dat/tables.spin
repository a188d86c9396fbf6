' DAT tables read and written by methods, directly and through addresses.
PUB prime(i)
  return primes[i]

PUB sumsquares | i
  repeat i from 0 to 5
    result += squares[i]

PUB bigvalue(i)
  return big[i]

PUB singlevalue
  return single

PUB firstprime
  return primes

PUB setprime(i, v)
  primes[i] := v
  return primes[i]

PUB textlength
  return strsize(@text)

PUB textchar(i)
  return byte[@text][i]

PUB longview(i)
  return long[@big][i]

PUB wordview(i)
  return word[@squares][i]

PUB continued(i)
  return joined[i]

PUB signedbytes(i)
  return negs[i]

PUB wide(i)
  return over[i]

PUB mixedsizes(i)
  return mixed[i]

PUB mixedword(i)
  return word[@mixed][i]

PUB setsingle(v)
  single := v

DAT
  primes   byte 2, 3, 5, 7, 11
  squares  word 0, 1, 4, 9, 16, 25
  big      long 100_000, -1, $7FFF_FFFF
  single   long 1234
  text     byte "hello", 0
  joined   byte 1, 2
           byte 3, 4
  negs     byte -1, 255, -128
  over     byte 300, 256
  mixed    byte 1, 2
           word $0304
