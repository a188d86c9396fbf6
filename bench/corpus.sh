#!/usr/bin/env bash
# Against the reference compiler: corpus.sh BUILD_DIR. The published objects of
# SHARED/corpus (SHARED: the environment's, else the folder beside the project)
# are unpacked into a temporary folder, removed at the end; the .spin files that
# the reference compiler SHARED/chip/openspin compiles (`openspin -q -L DIR -o
# /dev/null FILE`, DIR the file's own folder) are kept. Then, REPEAT rounds
# (default 3), each running over the same files, one process per file:
#   the compiler:   openspin -q -L DIR -o /dev/null FILE
#   the translator: spinxlat -L DIR -o OUT FILE (OUT a temporary folder)
# and the best round of each gives its time: wall time by the shell's clock, and
# the processes' CPU time (user + system), which the machine's load moves less.
# Prints a Markdown row. Without SHARED (or its compiler or corpus) it says so
# and stops with status 0.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
shared=${SHARED:-$here/../../shared}
repeat=${REPEAT:-3}
bin=$build/spinxlat
compiler=$shared/chip/openspin
archive=$shared/corpus/spin-objects-a.tar.xz
if [ ! -x "$compiler" ] || [ ! -f "$archive" ]; then
  echo "corpus benchmark skipped: no reference compiler and corpus under $shared"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src" "$work/out"
tar -xJf "$archive" -C "$work/src"

# The files the compiler compiles, NUL-separated, and their lines.
: > "$work/files"
lines=0
while IFS= read -r -d '' f; do
  if "$compiler" -q -L "${f%/*}" -o /dev/null "$f" > /dev/null 2>&1; then
    printf '%s\0' "$f" >> "$work/files"
    lines=$((lines + $(wc -l < "$f")))
  fi
done < <(find "$work/src" -type f -iname '*.spin' -print0 | sort -z)
count=$(tr -cd '\0' < "$work/files" | wc -c)

compile_all() {
  while IFS= read -r -d '' f; do "$compiler" -q -L "${f%/*}" -o /dev/null "$f" > /dev/null 2>&1 || true; done < "$work/files"
}
translate_all() {
  while IFS= read -r -d '' f; do "$bin" -L "${f%/*}" -o "$work/out" "$f" > /dev/null 2>&1 || true; done < "$work/files"
}

# The children's CPU seconds so far (user + system), from the shell's `times`
# (run in this shell: a subshell would count only its own children).
child_cpu() {
  awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); s += p[1] * 60 + p[2] } printf "%.3f", s }' "$work/times"
}

# Runs one of the functions above; sets wall_s and cpu_s.
measure_once() {
  local t0 t1 c0 c1
  times > "$work/times"
  c0=$(child_cpu)
  t0=$EPOCHREALTIME
  "$1"
  t1=$EPOCHREALTIME
  times > "$work/times"
  c1=$(child_cpu)
  wall_s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')
  cpu_s=$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.3f", b - a }')
}

best() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }
cw= cc= tw= tc=
for ((r = 0; r < repeat; r++)); do
  measure_once compile_all
  cw=$(best "$wall_s" "$cw")
  cc=$(best "$cpu_s" "$cc")
  measure_once translate_all
  tw=$(best "$wall_s" "$tw")
  tc=$(best "$cpu_s" "$tc")
done
echo "| files | lines | openspin wall | spinxlat wall | ratio | openspin CPU | spinxlat CPU | ratio | spinxlat per file |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
awk -v n="$count" -v l="$lines" -v cw="$cw" -v tw="$tw" -v cc="$cc" -v tc="$tc" 'BEGIN {
  printf "| %d | %d | %.2f s | %.2f s | %.2f | %.2f s | %.2f s | %.2f | %.2f ms |\n",
    n, l, cw, tw, tw / cw, cc, tc, tc / cc, tw / n * 1000 }'
