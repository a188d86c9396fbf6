DAT
      long 1, 2 ' orphan
      byte 3
alone
marker ' just a marker
empty long
tail  byte 4
