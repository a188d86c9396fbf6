// hello_main.cpp: runs the program as the chip does at boot.
#include "spin.h"
#include "hello.h"

// The top object, in static storage: its VAR starts at 0.
static hello_Class spin_program;

int main() {
    return spin_host::RunProgram([] { spin_program.main(); });
}
