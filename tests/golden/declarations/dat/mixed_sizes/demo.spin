' One label's lines at several sizes: each size lies aligned after the last.
DAT
t       byte 7
        word $0102
        long $0A0B0C0D, 5
        byte 1, 2
        byte 3
w       word 1, long $11223344, 2
