// quiet_main.cpp: runs the program as the chip does at boot.
#include "spin.h"
#include "quiet.h"
#include "spin_cog.cpp"  // the emulated cog, for cogs that run assembly

int main() {
    // The top object, in the hub: its VAR starts at 0.
    quiet_Class& spin_program = spin_host::New<quiet_Class>();
    // The object has no PUB method: nothing runs.
    (void)spin_program;
    return spin_host::RunProgram(0, 0, 0, [] {});
}
