#!/usr/bin/env bash
# Translates the bundled example (examples/demo: weather.spin, which uses
# stats.spin through OBJ), compiles the generated C++ with main.cpp against
# runtime/spin.h, and runs it. The work is done in a copy beside the
# translator (build/example), so the source tree stays clean.
#   bash examples/run.sh <path of spinxlat>
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
runtime=$here/../runtime
work=$(dirname "$bin")/example
cxx=${CXX:-g++}
rm -rf "$work"
mkdir -p "$work"
cp "$here"/demo/*.spin "$here"/demo/main.cpp "$work"/
cd "$work"
for spin in *.spin; do
  name=${spin%.spin}
  "$bin" "$spin"
  echo "spinxlat $spin -> $name.h, $name.cpp"
done
echo "$cxx -std=c++20 -Wall -Wextra -fwrapv -pthread -I runtime -iquote . main.cpp stats.cpp weather.cpp"
"$cxx" -std=c++20 -Wall -Wextra -fwrapv -pthread -I"$runtime" -iquote . main.cpp stats.cpp weather.cpp -o weather
echo "./weather"
./weather
