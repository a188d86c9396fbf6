// Class declaration: VAR members, object members and method prototypes.
#include "spinxlat.h"

void ProcessVars(Translation&, const char*, Out&, int) {}
