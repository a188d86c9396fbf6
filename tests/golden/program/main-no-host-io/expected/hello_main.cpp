// hello_main.cpp: runs the program as the chip does at boot.
#include "spin.h"
#include "hello.h"
#include "spin_cog.cpp"  // the emulated cog, for cogs that run assembly

int main() {
    // The top object, in the hub: its VAR starts at 0.
    hello_Class& spin_program = spin_host::New<hello_Class>();
    return spin_host::RunProgram(0, 0, 0, [&] { spin_program.main(); });
}
