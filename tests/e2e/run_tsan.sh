#!/usr/bin/env bash
# Runs one end-to-end case built with ThreadSanitizer: run_case.sh with
# -fsanitize=thread, so that cogs that share hub memory without a data race
# pass and any ThreadSanitizer report fails the case. Exits 77 (skipped) with
# the reason when the compiler cannot build, or the host cannot run, a
# ThreadSanitizer program.
#
#   run_tsan.sh <spinxlat> <runtime dir> <c++ compiler> <case dir>
set -u
cxx=$3
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'int main() { return 0; }' >"$probe/probe.cpp"
if ! "$cxx" -fsanitize=thread "$probe/probe.cpp" -o "$probe/probe" >"$probe/log" 2>&1; then
  echo "skipped: $cxx cannot build with -fsanitize=thread (the ThreadSanitizer runtime is missing; Debian: libtsan2):"
  head -5 "$probe/log"
  exit 77
fi
if ! "$probe/probe" >"$probe/log" 2>&1; then
  echo "skipped: a ThreadSanitizer program does not run on this host:"
  head -5 "$probe/log"
  exit 77
fi

export TSAN_OPTIONS="halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}"
out=$(bash "$(dirname "$0")/run_case.sh" "$@" -fsanitize=thread -g 2>&1)
status=$?
echo "$out"
if grep -q "ThreadSanitizer" <<<"$out"; then
  echo "ThreadSanitizer reported on the case"
  exit 1
fi
exit $status
