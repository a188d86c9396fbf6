DAT
msg   byte "Hello", 13, 10, 0
one   byte "A"
empty byte ""
pair  byte "", "ab"
quote byte "it's"
bs    byte "a\b"
text  byte "The quick brown fox", 0
