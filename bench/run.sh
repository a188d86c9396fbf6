#!/usr/bin/env bash
# Benchmark: run.sh BUILD_DIR [SIZES...] (default 10000 100000 1000000 lines).
# For each size: generates a synthetic object with spingen (kept in
# BUILD_DIR/bench-data), then measures, best of REPEAT runs (default 5),
#   the floor: one process reading the file once (cat),
#   the translation: spinxlat on the file (outputs in the same folder),
# wall time by the shell's clock and peak memory by /usr/bin/time's %M. Prints a
# Markdown table: ratio to the floor, time per line (as measured, and less the
# time of a run on an empty object), peak memory against the
# input size (as measured, and less the peak of a run on an empty object, which
# is the fixed cost of the process).
# With INSTRUCTIONS=1, each translation is also run once under callgrind and the
# instructions per line are added: a count that does not depend on the load of
# the machine, so the growth with size shows even on a busy one.
set -euo pipefail
build=$(realpath "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)
repeat=${REPEAT:-5}
gen=$build/bench/spingen
bin=$build/spinxlat
data=$build/bench-data
mkdir -p "$data"
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (Debian package time)"; exit 1; }

# Runs a command REPEAT times; sets best_s (least wall seconds) and peak_kb
# (largest maximum resident set size).
measure() {
  best_s=
  peak_kb=0
  local i t0 t1 s kb
  for ((i = 0; i < repeat; i++)); do
    t0=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$data/time.out" "$@" > /dev/null
    t1=$EPOCHREALTIME
    s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6f", b - a }')
    kb=$(tail -n 1 "$data/time.out")
    if [ -z "$best_s" ] || awk -v a="$s" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then best_s=$s; fi
    if [ "$kb" -gt "$peak_kb" ]; then peak_kb=$kb; fi
  done
}

: > "$data/empty.spin"
pushd "$data" > /dev/null
measure "$bin" empty.spin
popd > /dev/null
base_kb=$peak_kb
base_s=$best_s
echo "empty object: $base_s s, $base_kb KB peak (the fixed cost of a run)"
echo
count=${INSTRUCTIONS:-0}
head="| lines | input | floor (1 read) | translation | ratio to floor | time per line | (time - empty run) per line | peak memory | memory / input | (peak - empty run) / input |"
rule="|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
if [ "$count" = 1 ]; then head+=" instructions per line |"; rule+="---:|"; fi
echo "$head"
echo "$rule"
for n in "${sizes[@]}"; do
  src=$data/big$n.spin
  [ -f "$src" ] || "$gen" "$n" "$src"
  bytes=$(wc -c < "$src")
  measure cat "$src"
  floor_s=$best_s
  pushd "$data" > /dev/null
  measure "$bin" "big$n.spin"
  instr=
  if [ "$count" = 1 ]; then
    instr=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" "big$n.spin" 2>&1 |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  fi
  popd > /dev/null
  awk -v n="$n" -v bytes="$bytes" -v f="$floor_s" -v t="$best_s" -v kb="$peak_kb" -v base="$base_kb" -v t0="$base_s" -v instr="$instr" 'BEGIN {
    printf "| %d | %.2f MB | %.4f s | %.4f s | %.1fx | %.3f us | %.3f us | %.1f MB | %.1fx | %.1fx |",
      n, bytes / 1e6, f, t, t / f, t / n * 1e6, (t - t0) / n * 1e6, kb * 1024 / 1e6, kb * 1024 / bytes,
      (kb - base) * 1024 / bytes
    if (instr != "") printf " %.0f |", instr / n
    printf "\n" }'
done
