#!/usr/bin/env bash
# Installs the built spinxlat into a scratch prefix, then configures, builds and
# runs the consumer project's two programs against the installed package.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$here" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/consumer"
out=$("$work/build/program")
echo "$out"
[ "$out" = "program: sum 110" ] || { echo "program: unexpected output"; exit 1; }
