' A file's bytes in the image, between code: the label is a byte label at the
' file's first byte, and the code after it is long-aligned again.
PUB start
  return @logo

DAT
        org     0
entry   mov     ptr, #logo
        jmp     #entry
logo    file    "logo.bin"
logo_end
        long    @logo, @logo_end
ptr     res     1
