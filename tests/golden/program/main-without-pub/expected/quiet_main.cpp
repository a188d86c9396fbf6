// quiet_main.cpp: runs the program as the chip does at boot.
#include "spin.h"
#include "quiet.h"

// The top object, in static storage: its VAR starts at 0.
static quiet_Class spin_program;

int main() {
    // The object has no PUB method: nothing runs.
    (void)spin_program;
    return spin_host::RunProgram([] {});
}
