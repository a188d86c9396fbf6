DAT
table   long    1, 2, 3, 4[3]
names   byte    "abc", 0, "de", 13, 10
mixed   byte    $AA, word $CCBB, $DD
        word    @table, @names
limits  long    LIMIT, -1
        org     0
entry   mov     dira, #1
:loop   xor     outa, #1
        jmp     #:loop
CON LIMIT = 7
