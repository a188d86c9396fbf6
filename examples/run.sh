#!/usr/bin/env bash
# Runs the bundled example, a Spin program of two objects (examples/demo:
# weather.spin, which uses stats.spin and prints through FullDuplexSerial):
# translates it with `spinxlat -r --main`, compiles the outputs with the
# runtime (whose console stand-in takes FullDuplexSerial's place) and runs it.
# The outputs go to a folder beside the translator (build/example), so the
# source tree stays clean.
#   bash examples/run.sh <path of spinxlat>
set -euo pipefail
bin=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
cxx=${CXX:-g++}
cd "$root"
work=$(realpath --relative-to="$root" "$(dirname "$bin")/example")
rm -rf "$work"
echo "spinxlat -r --main -o $work examples/demo/weather.spin"
"$bin" -r --main -o "$work" examples/demo/weather.spin
echo "$cxx -std=c++20 -Wall -Wextra -fwrapv -pthread -I runtime -iquote $work $work/*.cpp -o $work/weather"
"$cxx" -std=c++20 -Wall -Wextra -fwrapv -pthread -I runtime -iquote "$work" "$work"/*.cpp -o "$work/weather"
echo "$work/weather"
"$work/weather"
