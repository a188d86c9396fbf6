' Names that the C library defines as macros: a constant, a VAR byte, a
' parameter of one method and a local of another, a DAT label.
CON
  EOF = 300

VAR
  byte NULL

PUB store(v)
  NULL := EOF + v
  return NULL

PUB step(stdout) | stdin
  stdin := stdout + 1
  return stdin

PUB marker
  return NULL_mark

DAT
NULL_mark long EOF
