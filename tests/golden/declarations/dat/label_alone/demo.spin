' A label alone on its line lies where the data before it ended, at that
' data's size (byte at the start).
DAT
start                         ' names the bytes below: same size
        byte 1, 2, 3
gap                           ' a byte in the gap that aligns the long
        long $11223344
over                          ' a long over the bytes below
        byte 5, 6, 7, 8
w       word 9
twice                         ' two labels at one place
again
        word 10
tail                          ' at the end
