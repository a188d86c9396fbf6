// blink_main.cpp: runs the program as the chip does at boot.
#include "spin.h"
#include "blink.h"
#include "spin_cog.cpp"  // the emulated cog, for cogs that run assembly

int main() {
    // The top object, in the hub: its VAR starts at 0.
    blink_Class& spin_program = spin_host::New<blink_Class>();
    return spin_host::RunProgram(0, 0, 0, [&] { spin_program.Start(0, 0); });
}
