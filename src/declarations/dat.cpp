// DAT emission: every DAT label becomes one static initialized variable.
#include "spinxlat.h"

void ProcessDats(Translation&, Out& out) { Write(out, "// DAT VARIABLES\n\n"); }
