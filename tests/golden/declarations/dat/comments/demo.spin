DAT
one   long 1 ' first
arr   long 1, 2 ' two
      long 3
held  ' a
      long 4 ' b
