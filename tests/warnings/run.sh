#!/usr/bin/env bash
# Runs spinxlat on a source with statements whose operators C++ ranks otherwise
# (no warning: the output groups as Spin), expressions the reader cannot read and
# string() items without a byte value or a closing quote: their warnings go to
# standard error, naming the file as opened
# and the line; standard output stays empty and the exit status 0.
set -u
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
cp "$here/demo.spin" "$work/src/"
(cd "$work" && "$bin" src/demo) > "$work/stdout" 2> "$work/stderr"
status=$?
fail=0
if [ "$status" != 0 ]; then echo "--- exit status: expected 0, got $status"; fail=1; fi
if [ -s "$work/stdout" ]; then echo "--- standard output is not empty:"; cat "$work/stdout"; fail=1; fi
if ! cmp -s "$here/expected_stderr" "$work/stderr"; then
  echo "--- standard error differs:"
  diff -u --label expected --label actual "$here/expected_stderr" "$work/stderr"
  fail=1
fi
for f in demo.h demo.cpp; do
  [ -f "$work/src/$f" ] || { echo "--- src/$f: not written"; fail=1; }
done
[ $fail -eq 0 ] && echo "ok"
exit $fail
