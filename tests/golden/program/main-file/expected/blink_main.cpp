// blink_main.cpp: runs the program as the chip does at boot.
#include "spin.h"
#include "blink.h"

// The top object, in static storage: its VAR starts at 0.
static blink_Class spin_program;

int main() {
    return spin_host::RunProgram([] { spin_program.Start(0, 0); });
}
