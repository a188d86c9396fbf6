#!/usr/bin/env bash
# Object-tree benchmark: tree.sh BUILD_DIR [OBJECTS [LINES]] (default 50 objects
# of 2000 lines). Generates a tree of OBJECTS synthetic objects (spingen's body
# behind an OBJ section, the same in each: object k uses objects 2k+1 and 2k+2,
# and every object also uses the last one, a leaf that all of them reach) in
# BUILD_DIR/bench-tree, then measures, best of REPEAT runs (default 5):
#   one run of `spinxlat -r` on the top object, which translates the whole tree;
#   one run of `spinxlat` per object, one after the other.
# Prints a Markdown row; fails when -r did not write every object once.
set -euo pipefail
build=$(realpath "$1")
objects=${2:-50}
lines=${3:-2000}
repeat=${REPEAT:-5}
gen=$build/bench/spingen
bin=$build/spinxlat
data=$build/bench-tree
rm -rf "$data"
mkdir -p "$data"
"$gen" "$lines" "$data/body.txt"
for ((k = 0; k < objects; k++)); do
  {
    echo "OBJ"
    for c in $((2 * k + 1)) $((2 * k + 2)); do
      if [ "$c" -lt "$objects" ]; then echo "  c$c : \"obj$c\""; fi
    done
    if [ "$k" -lt $((objects - 1)) ]; then echo "  shared : \"obj$((objects - 1))\""; fi
    cat "$data/body.txt"
  } > "$data/obj$k.spin"
done
rm "$data/body.txt"
cd "$data"

# The children's CPU seconds so far (user + system), from the shell's `times`
# (run in this shell: a subshell would count only its own children).
child_cpu() {
  awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); s += p[1] * 60 + p[2] } printf "%.3f", s }' "$data/times"
}

# Runs a command REPEAT times; sets best_s (least wall seconds) and best_cpu
# (least CPU seconds, which the machine's load moves less).
measure() {
  best_s=
  best_cpu=
  local i t0 t1 s c0 c1 c
  for ((i = 0; i < repeat; i++)); do
    times > "$data/times"
    c0=$(child_cpu)
    t0=$EPOCHREALTIME
    "$@" > "$data/out.txt"
    t1=$EPOCHREALTIME
    times > "$data/times"
    c1=$(child_cpu)
    s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6f", b - a }')
    c=$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.6f", b - a }')
    if [ -z "$best_s" ] || awk -v a="$s" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then best_s=$s; fi
    if [ -z "$best_cpu" ] || awk -v a="$c" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then best_cpu=$c; fi
  done
}
each() {
  for ((k = 0; k < objects; k++)); do "$bin" "obj$k.spin"; done
}

measure "$bin" -r obj0.spin
tree_s=$best_s
tree_cpu=$best_cpu
written=$(wc -l < "$data/out.txt")
distinct=$(sort -u "$data/out.txt" | wc -l)
if [ "$written" -ne "$objects" ] || [ "$distinct" -ne "$objects" ]; then
  echo "spinxlat -r wrote $written lines ($distinct distinct) for $objects objects"
  exit 1
fi
measure each
each_s=$best_s
each_cpu=$best_cpu
echo "| objects | lines each | spinxlat -r (one run) | one run per object | ratio | CPU -r | CPU per object | ratio |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|"
awk -v n="$objects" -v l="$lines" -v a="$tree_s" -v b="$each_s" -v c="$tree_cpu" -v d="$each_cpu" \
  'BEGIN { printf "| %d | %d | %.4f s | %.4f s | %.2fx | %.4f s | %.4f s | %.2fx |\n", n, l, a, b, a / b, c, d, c / d }'
