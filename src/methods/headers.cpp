// Method headers and locals.
#include "spinxlat.h"

void TranslateHeader(Translation&, const TokenList&, Out&) {}
