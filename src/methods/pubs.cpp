// Method pass and block structure.
#include "spinxlat.h"

void ProcessPubs(Translation&, const char*, Out&) {}
