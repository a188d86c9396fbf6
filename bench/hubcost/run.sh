#!/usr/bin/env bash
# Hub access cost of generated code: hubcost/run.sh SPINXLAT RUNTIME_DIR
# Translates each program of this folder with -r --main, compiles it with -O2
# as the README's command line does, runs it REPEAT times (default 5) and
# prints a Markdown row per program: the printed check value and the best
# wall time.
set -euo pipefail
bin=$(realpath "$1") runtime=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
repeat=${REPEAT:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "| program | output | best of $repeat |"
echo "|---|---:|---:|"
for spin in "$here"/*.spin; do
  name=$(basename "$spin" .spin)
  mkdir -p "$work/$name"
  "$bin" -r --main -o "$work/$name" "$spin" >/dev/null
  g++ -std=c++20 -O2 -fwrapv -pthread -I "$runtime" -iquote "$work/$name" "$work/$name"/*.cpp \
    -o "$work/$name/prog"
  best=
  for ((k = 0; k < repeat; k++)); do
    start=$(date +%s.%N)
    out=$("$work/$name/prog")
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
  done
  printf '| %s | %s | %.3f s |\n' "$name" "$out" "$best"
done
