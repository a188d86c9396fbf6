#!/usr/bin/env bash
# The emulated cog's speed: cog/run.sh RUNTIME_DIR [SECONDS]. Builds cogbench
# with -O2 as a program builds the emulator, and prints its table.
set -euo pipefail
runtime=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -fwrapv -pthread -I "$runtime" "$here/cogbench.cpp" "$runtime/spin_cog.cpp" -o "$work/cogbench"
"$work/cogbench" "${2:-2}"
