#!/usr/bin/env bash
# Runs one whole-program case: translates the case's top.spin and the objects it
# uses with `spinxlat -r --main`, compiles the outputs (the objects, the main
# file, the console stand-ins and the runtime) into one program, runs it with
# the case's standard input and checks what it printed and returned.
#
#   run_case.sh <spinxlat> <runtime dir> <c++ compiler> <case dir> [compiler options...]
#
# A case folder holds:
#   top.spin and the objects it uses, beside it or in folders of the case;
#   args      optional: more translator arguments, one a line (e.g. -L and lib;
#             a path starting ../ is taken from the case folder's place, so
#             that cases can share a folder of objects beside them);
#   stdin     optional: the program's standard input (default: none);
#   stdout    the program's exact standard output;
#   stderr    optional: the program's exact standard error (default: empty);
#   status    optional: the program's exit status (default: 0);
#   waveform  optional: the changes of some pins in the run's waveform file
#             (SPINXLAT_WAVEFORM), one a line: the pin (P5), the time from
#             that pin's first change in system clocks, the level; the file
#             must also be well-formed (a header, times that only grow).
# The program may run at most 60 seconds.
set -u
bin=$(realpath "$1") runtime=$(realpath "$2") cxx=$3 case_dir=$(realpath "$4")
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$case_dir"/. "$work"/
cd "$work"

argv=(-r --main)
if [ -f args ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    # A folder beside the case (../serial-lib): the cases share its objects.
    case "$line" in ../*) line="$case_dir/$line" ;; esac
    argv+=("$line")
  done <args
fi
if ! "$bin" "${argv[@]}" -o out top.spin >translate.log 2>&1; then
  echo "spinxlat ${argv[*]} -o out top.spin failed:"
  cat translate.log
  exit 1
fi
cat translate.log

shopt -s globstar  # objects in folders of the case are written in folders of out
if ! "$cxx" -std=c++20 -Wall -Wextra -fwrapv -pthread -I"$runtime" -iquote out "$@" out/**/*.cpp -o prog \
    >compile.log 2>&1; then
  echo "compile failed:"
  grep -E 'error' compile.log | head -40
  exit 1
fi

input=/dev/null
[ -f stdin ] && input=stdin
expected_status=0
[ -f status ] && expected_status=$(tr -d ' \n' <status)
expected_err=/dev/null
[ -f stderr ] && expected_err=stderr

# SPINXLAT_RUNS=N runs the program N times at once (a loaded machine), each
# checked as one run.
runs=${SPINXLAT_RUNS:-1}
for ((i = 1; i <= runs; i++)); do
  [ -f waveform ] && export SPINXLAT_WAVEFORM=run$i.vcd
  (timeout 60 ./prog <"$input" >run$i.out 2>run$i.err; echo $? >run$i.status) &
done
wait

# The changes of the pins that `waveform` names, each from its first change.
pin_changes() {
  awk -v pins="$(cut -d' ' -f1 waveform | sort -u | tr '\n' ' ')" '
    BEGIN { n = split(pins, p, " "); for (k = 1; k <= n; k++) want[p[k]] = 1 }
    /^\$var wire 1 / { name[$4] = $5; next }
    /^\$enddefinitions/ { body = 1; next }
    !body { next }
    /^#/ { t = substr($0, 2) + 0; if (t < last) { print "time goes back: " $0; exit 1 } last = t; next }
    /^\$/ { next }
    { v = substr($0, 1, 1); id = substr($0, 2); pin = name[id]
      if (!(pin in want) || t == 0) next
      if (!(pin in first)) first[pin] = t
      print pin, t - first[pin], v }' "$1"
}
fail=0
for ((i = 1; i <= runs; i++)); do
  [ "$runs" -gt 1 ] && label=" (run $i of $runs)" || label=
  status=$(cat run$i.status)
  if [ "$status" != "$expected_status" ]; then
    echo "exit status$label: expected $expected_status, got $status"
    fail=1
  fi
  if ! diff -u --label expected --label actual stdout run$i.out; then
    echo "standard output differs$label"
    fail=1
  fi
  if ! diff -u --label expected --label actual "$expected_err" run$i.err; then
    echo "standard error differs$label"
    fail=1
  fi
  if [ -f waveform ] && ! diff -u --label expected --label actual waveform <(pin_changes run$i.vcd); then
    echo "waveform differs$label"
    fail=1
  fi
done
[ $fail -eq 0 ] && echo ok
exit $fail
