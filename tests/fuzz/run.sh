#!/usr/bin/env bash
# Runs the libFuzzer target for a bounded time: run.sh BUILD_DIR SECONDS [JOBS].
# New inputs go to BUILD_DIR/fuzz-corpus (the committed seeds and regression
# inputs are read, never written); a crash, hang (10 s), leak, sanitizer report or
# memory blow-up (2 GB) is saved under BUILD_DIR/fuzz-artifacts/<run>/ and fails
# the run.
# With JOBS > 1, that many fuzzing processes share the corpus.
set -euo pipefail
build=$1
seconds=$2
jobs=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/tests/fuzz/spinxlat_fuzz
corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts/$(date +%Y%m%d-%H%M%S)-$$
mkdir -p "$corpus" "$artifacts"

opts=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
      -dict="$here/spin.dict" -artifact_prefix="$artifacts/" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
  opts+=(-fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
fi

log=$build/fuzz.log
echo "fuzzing $seconds s with $jobs job(s); log in $log"
status=0
"$bin" "${opts[@]}" "$corpus" "$here/corpus" "$here/regressions" > "$log" 2>&1 || status=$?
tail -n 25 "$log"
found=$(find "$artifacts" -type f | wc -l)
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  echo "fuzz: FINDING (exit status $status); inputs in $artifacts:"
  ls -l "$artifacts"
  echo "keep each under tests/fuzz/regressions/ once fixed"
  exit 1
fi
echo "fuzz: no finding in $seconds s"
