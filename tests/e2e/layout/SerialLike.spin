' A serial-driver-like object: mixed-case names, and a start that copies its
' parameters into VAR longs with one longmove, as FullDuplexSerial does.
CON
  BufSize = 4

VAR
  byte RxBuf[BufSize]
  long Rx_Pin, Tx_Pin, Mode, Baud
  word W1, W2
  byte B1

PUB Start(RxPin, TxPin, MODE_, BaudRate) : Okay
  longmove(@rx_pin, @rxpin, 4)
  Okay := RX_PIN * 1000 + tx_pin * 100 + mode * 10 + baud / 9600

PUB Pins
  return Rx_pin + TX_Pin + long[@rx_PIN][2]

PUB Frame(a, b, c) | d0[3], k
  result := long[@a][1] + long[@result][2]
  repeat k from 0 to 2
    d0[k] := k * 10 + a
  result += d0 + d0[2] + c[1]

PUB Indexed(a, b) | x
  x := a[1]
  return x + b

PUB Words
  W1 := $1234
  w2 := $5678
  rxbuf := $9A
  RxBuf[1] := $BC
  b1 := $DE
  return (byte[@w1][1] << 24) | (byte[@W1][2] << 16) | word[@w1][1]

PUB AfterWords
  ' the bytes follow the words: RxBuf, declared first, comes after W2
  return byte[@W2][2] + (byte[@w2][3] << 8) + (byte[@w2][6] << 16)

PUB AddressOf(p)
  ' the address of a memory access
  result := @byte[p][3] - p
  result += (@word[p][2] - p) * 10
  bytemove(@byte[p][1], @byte[p][0], 2)

PUB Neighbours | i
  ' a variable that is no array, indexed, reaches the ones after it
  i := 1
  Rx_Pin[2] := 7
  result := rx_pin[i] + mode * 10 + w1[1] * 100
