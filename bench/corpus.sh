#!/usr/bin/env bash
# Against the reference compiler: corpus.sh BUILD_DIR. The published objects of
# SHARED/corpus (SHARED: the environment's, else the folder beside the project)
# are unpacked into a temporary folder, removed at the end; the .spin files that
# the reference compiler SHARED/chip/openspin compiles (`openspin -q -L DIR -o
# /dev/null FILE`, DIR the file's own folder) are kept. Then, REPEAT rounds
# (default 3), each over the same files, one process per file and tool:
#   the compiler:   openspin -q -L DIR -o /dev/null FILE
#   the translator: spinxlat -L DIR -o OUT FILE (OUT a temporary folder)
# and the best round of each gives its time: wall time by the shell's clock, and
# the processes' CPU time (user + system), which the machine's load moves less.
# Each file is compiled and then translated before the next one, so that both
# run under the same load.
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

# The children's CPU time so far in milliseconds (user + system), from the
# shell's `times`, read without starting a process.
cpu_ms() {
  local _ u v m sec total=0
  times > "$work/times"
  { read -r _ _; read -r u v; } < "$work/times"
  for t in "$u" "$v"; do
    m=${t%%m*}
    sec=${t#*m}
    sec=${sec%s}
    total=$((total + m * 60000 + 10#${sec%.*} * 1000 + 10#${sec#*.}))
  done
  echo "$total" > "$work/cpu"
}

# One round: each file compiled, then translated, one right after the other, so
# that both see the machine in the same state; sets the four sums of the round.
round() {
  local f t0 t1 c0 c1
  ow=0 oc=0 xw=0 xc=0
  while IFS= read -r -d '' f; do
    cpu_ms; read -r c0 < "$work/cpu"; t0=${EPOCHREALTIME/./}
    "$compiler" -q -L "${f%/*}" -o /dev/null "$f" > /dev/null 2>&1 || true
    t1=${EPOCHREALTIME/./}; cpu_ms; read -r c1 < "$work/cpu"
    ow=$((ow + t1 - t0)); oc=$((oc + c1 - c0))
    cpu_ms; read -r c0 < "$work/cpu"; t0=${EPOCHREALTIME/./}
    "$bin" -L "${f%/*}" -o "$work/out" "$f" > /dev/null 2>&1 || true
    t1=${EPOCHREALTIME/./}; cpu_ms; read -r c1 < "$work/cpu"
    xw=$((xw + t1 - t0)); xc=$((xc + c1 - c0))
  done < "$work/files"
}

# The best of REPEAT rounds for each sum (microseconds of wall time,
# milliseconds of CPU time).
bow= boc= bxw= bxc=
least() { if [ -z "$2" ] || [ "$1" -lt "$2" ]; then echo "$1"; else echo "$2"; fi; }
for ((r = 0; r < repeat; r++)); do
  round
  bow=$(least "$ow" "$bow"); boc=$(least "$oc" "$boc"); bxw=$(least "$xw" "$bxw"); bxc=$(least "$xc" "$bxc")
done
echo "| files | lines | openspin wall | spinxlat wall | ratio | openspin CPU | spinxlat CPU | ratio | spinxlat per file |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
awk -v n="$count" -v l="$lines" -v cw="$bow" -v tw="$bxw" -v cc="$boc" -v tc="$bxc" 'BEGIN {
  printf "| %d | %d | %.2f s | %.2f s | %.2f | %.2f s | %.2f s | %.2f | %.2f ms |\n",
    n, l, cw / 1e6, tw / 1e6, tw / cw, cc / 1e3, tc / 1e3, tc / cc, tw / n / 1e3 }'
