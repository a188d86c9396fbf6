' Data before the first label is part of the image: a table of powers whose
' label stands at its end, read with negative indexes.
DAT
        long 1, 10, 100
        long 1_000            ' still before the label
        word 7                ' another size
table   long 10_000
PUB power(i)
  return table[i - 4]
