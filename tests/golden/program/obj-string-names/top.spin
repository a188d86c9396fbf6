' File names with blanks and "-", the colon written against the quote.
OBJ
  term:"Text Out"          ' a blank in the name
  bus:"two-wire"
  pair[2]:"Text Out"

PUB go
  term.show(bus.level)
