DAT
Tbl     LONG 1, 2
Flag    Byte $Ab
longest long 3
bytes   BYTE 4
        WORD 5
