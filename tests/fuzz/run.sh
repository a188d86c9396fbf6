#!/usr/bin/env bash
# Runs a libFuzzer target for a bounded time: run.sh BUILD_DIR SECONDS [JOBS] [TARGET].
# TARGET is spinxlat_fuzz (the translator, the default) or cog_fuzz (the
# emulated cog on cog images, seeds in cog-corpus/, new inputs in
# BUILD_DIR/fuzz-corpus-cog).
# New inputs go to BUILD_DIR/fuzz-corpus (the committed seeds and regression
# inputs are read, never written); a crash, hang (10 s), leak, sanitizer report or
# memory blow-up (2 GB) is saved under BUILD_DIR/fuzz-artifacts/<run>/ and fails
# the run.
# With JOBS > 1, that many fuzzing processes share the corpus.
set -euo pipefail
build=$1
seconds=$2
jobs=${3:-1}
target=${4:-spinxlat_fuzz}
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/tests/fuzz/$target
artifacts=$build/fuzz-artifacts/$(date +%Y%m%d-%H%M%S)-$$
opts=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
      -artifact_prefix="$artifacts/" -print_final_stats=1)
if [ "$target" = cog_fuzz ]; then
  corpus=$build/fuzz-corpus-cog
  seeds=("$here/cog-corpus")
  opts+=(-max_len=2048)
else
  corpus=$build/fuzz-corpus
  seeds=("$here/corpus" "$here/regressions")
  opts+=(-dict="$here/spin.dict")
fi
mkdir -p "$corpus" "$artifacts"
if [ "$jobs" -gt 1 ]; then
  opts+=(-fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
fi

log=$build/fuzz-$target.log
echo "fuzzing $target $seconds s with $jobs job(s); log in $log"
status=0
"$bin" "${opts[@]}" "$corpus" "${seeds[@]}" > "$log" 2>&1 || status=$?
tail -n 25 "$log"
found=$(find "$artifacts" -type f | wc -l)
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  echo "fuzz: FINDING (exit status $status); inputs in $artifacts:"
  ls -l "$artifacts"
  echo "keep each under tests/fuzz/regressions/ once fixed"
  exit 1
fi
echo "fuzz: no finding in $seconds s"
