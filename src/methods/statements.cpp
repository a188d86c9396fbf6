// Control statements: the statement pipeline of the method pass.
#include "spinxlat.h"

void TranslateStatement(Translation&, TokenList&, Out&) {}
