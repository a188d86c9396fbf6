DAT
ptrs    long @one, @two, @ptrs, 0
self    long @self
first   long 5
refs    long first, @first, @tbl
        long 0[2], @tbl
tbl     byte 1, 2
one     byte "one", 0
two     long @two
