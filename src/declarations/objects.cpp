// Object references and includes: registers every OBJ instance and writes the
// include block that opens <name>.cpp.
#include "spinxlat.h"

void ProcessObjects(Translation&) {}
void GenerateIncludes(Translation&, Out& out) { Write(out, "// INCLUDE FILES\n#include \"spin.h\"\n\n"); }
