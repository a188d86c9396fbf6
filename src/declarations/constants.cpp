// Constant definitions: one #define per CON definition, prefixed in the header.
#include "spinxlat.h"

void ProcessConstants(Translation&, const char*, Out& out) { Write(out, "// CONSTANTS\n\n"); }
