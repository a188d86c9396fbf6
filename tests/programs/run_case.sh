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
#   args      optional: more translator arguments, one a line (e.g. -L and lib);
#   stdin     optional: the program's standard input (default: none);
#   stdout    the program's exact standard output;
#   stderr    optional: the program's exact standard error (default: empty);
#   status    optional: the program's exit status (default: 0).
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
  while IFS= read -r line || [ -n "$line" ]; do argv+=("$line"); done <args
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
timeout 60 ./prog <"$input" >run.out 2>run.err
status=$?
expected_status=0
[ -f status ] && expected_status=$(tr -d ' \n' <status)
fail=0
if [ "$status" != "$expected_status" ]; then
  echo "exit status: expected $expected_status, got $status"
  fail=1
fi
if ! diff -u --label expected --label actual stdout run.out; then
  echo "standard output differs"
  fail=1
fi
expected_err=/dev/null
[ -f stderr ] && expected_err=stderr
if ! diff -u --label expected --label actual "$expected_err" run.err; then
  echo "standard error differs"
  fail=1
fi
[ $fail -eq 0 ] && echo ok
exit $fail
