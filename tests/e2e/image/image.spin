' The DAT image and VAR as Spin lays them out, read through labels, indexes past
' them and addresses.
VAR
  byte flag
  word w, w2
  long a, b
  long arr[2]
  long none[0]
  long after

PUB pastlabel
  return la[2]                     ' la long 1, 2 / lb long 3: lb's 3

PUB mixedbyte
  return byte[@t][2]               ' the word $0102 lies aligned at t + 2

PUB mixedword
  return word[@t][1]

PUB beforelabel(i)
  return powers[i - 4]             ' the longs before the label

PUB name(i)
  return @@names[i]

PUB namesize(i)
  return strsize(@@names[i])

PUB namechar(i, k)
  return byte[@@names[i]][k]

PUB namegap
  return names[1] - names[0]       ' the offsets of s0 and s1 differ by s0's size

PUB alonegap
  return @gap - @bytes2            ' a label alone after bytes, before a long

PUB alonegapvalue
  return gap                       ' the byte that aligns the long

PUB aloneover
  return over                      ' a long over the bytes below it

PUB cogaddress(i)
  return cogs[i]                   ' bare labels: the offset in longs

PUB setvars
  a := 11
  b := 22
  w := $1234
  w2 := $5678
  flag := 9
  arr[0] := 100
  arr[1] := 200
  after := 300

PUB varlong
  return long[@a][1]               ' b follows a

PUB varbyte
  return byte[@w][1]               ' w's high byte

PUB varwordpast
  return word[@w][1]               ' w2 follows w

PUB varflag
  return byte[@w2][2]              ' the bytes follow the words

PUB pastarray
  return arr[2]                    ' after follows arr

PUB storepast(v)
  arr[2] := v
  return after

PUB zerolength
  return long[@none][0] + (@none - @arr) * 1000   ' none takes no room: after, 8 bytes past arr

PUB zero
  return a + b + w + w2 + flag + arr[0] + arr[1] + after

DAT
        long 1, 10, 100, 1_000     ' before the first label
powers  long 10_000
la      long 1, 2
lb      long 3
t       byte 7
        word $0102
names   word @s0, @s1, @s2
s0      byte "one", 0
s1      byte "three", 0
s2      byte "five", 0
bytes2  byte 1, 2
gap
        long $11223344
over
        byte $44, $33, $22, $11
cogs    long powers, la, lb, t
