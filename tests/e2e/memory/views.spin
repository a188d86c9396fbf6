' Memory views, addresses and the built-in fill and move methods.
VAR
  long lv
  long arr[4]
  long src[4]
  byte buf[8]
  word warr[3]

PUB byteof(x, i)
  lv := x
  return lv.byte[i]

PUB setbyte(x, i, v)
  lv := x
  lv.byte[i] := v
  return lv

PUB lowword(x)
  lv := x
  return lv.word

PUB wordat(x, i)
  lv := x
  return lv.word[i]

PRI store(p, v)
  long[p] := v

PUB throughpointer
  store(@lv, 99)
  return lv

PUB arrayaddress | p
  arr[2] := 0
  long[@arr][2] := 7
  result := arr[2]
  p := @arr[1]
  long[p][1] := 5
  result := result * 10 + arr[2]

PUB bareaddress | p
  p := @arr
  long[p][3] := 12
  return arr[3]

PUB pointerinmemory
  arr[3] := 31
  lv := @arr
  return long[long[@lv]][3]

PUB bytestores | i
  repeat i from 0 to 7
    byte[@buf][i] := i * 40
  return buf[7]

PUB fillbytes(v)
  bytefill(@buf, v, 8)
  return buf[0] + buf[7]

PUB movebytes | i
  repeat i from 0 to 7
    buf[i] := i + 1
  bytemove(@buf + 2, @buf, 4)
  ' overlapping move: buf is 1 2 1 2 3 4 7 8
  repeat i from 0 to 7
    result := result * 10 + buf[i]

PUB movebytesdown | i
  repeat i from 0 to 7
    buf[i] := i + 1
  bytemove(@buf, @buf + 3, 5)
  ' buf is 4 5 6 7 8 6 7 8
  repeat i from 0 to 7
    result := result * 10 + buf[i]

PUB filllongs | i
  longfill(@arr, -3, 4)
  repeat i from 0 to 3
    result += arr[i]

PUB movelongs | i
  repeat i from 0 to 3
    src[i] := i * i
  longmove(@arr, @src, 4)
  repeat i from 0 to 3
    result := result * 10 + arr[i]

PUB words
  wordfill(@warr, $FFFF, 3)
  result := warr[0]
  warr[1] := 70000
  result += warr[1]
  wordmove(@warr, @warr + 2, 2)
  result += word[@warr][1]

PUB wordviewarray(i)
  warr[0] := 10
  warr[1] := 20
  warr[2] := 30
  return word[@warr][i]

PUB storedvalue
  buf[0] := 0
  result := byte[@buf][0] := 300

PUB elementaddress(y)
  ' addresses of elements inside an expression written whole (a divisor that
  ' may be 0): @lv[1] is the long after lv, 4 bytes on; @byte[@buf][3] is 3 on
  result := (@lv[1] - @lv) / y
  result += (@byte[@buf][3] - @buf) * 10 / y
