#!/usr/bin/env bash
# A small benchmark object through the translator: smoke.sh SPINGEN SPINXLAT.
# The generator writes exactly the lines asked for, and the translation of what
# it writes ends normally with both outputs.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" 5000 "$work/big.spin"
lines=$(wc -l < "$work/big.spin")
[ "$lines" -eq 5000 ] || { echo "generator wrote $lines lines, not 5000"; exit 1; }
(cd "$work" && "$2" big.spin) > "$work/stdout"
[ ! -s "$work/stdout" ] || { echo "unexpected output:"; cat "$work/stdout"; exit 1; }
[ -f "$work/big.h" ] && [ -f "$work/big.cpp" ] || { echo "outputs missing"; exit 1; }
echo "ok"
