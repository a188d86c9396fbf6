#!/usr/bin/env bash
# Runs one end-to-end case: translates every .spin file of the case folder with
# spinxlat, compiles the generated .cpp files together with the case's driver
# (driver.cpp) against the runtime header, runs the program and checks it.
#
#   run_case.sh <spinxlat> <runtime dir> <c++ compiler> <case dir> [compiler options...]
#
# A case folder holds:
#   *.spin          the Spin objects, each translated by a run of its own;
#   driver.cpp      main(): includes "spin.h", the objects' headers and
#                   "check.h", calls the methods and checks their results;
#   warnings        optional: extended regular expressions, one a line, of
#                   compiler warnings the case expects (any other warning in
#                   generated code fails the case, except the unused variable
#                   "result" of a method that returns a value directly); they
#                   are g++'s texts: with clang++ they are allowed, not required;
#   compile-error   optional: the generated code must NOT compile, and every
#                   line of this file (an extended regular expression) must
#                   match the compiler's output; the program is not run;
#   stdout          optional: the program's exact standard output;
#   stderr          optional: what the translator writes on standard error for
#                   all the case's objects, exactly (default: nothing is
#                   checked; the translator's warnings appear in the test log).
# The generated code is compiled with -O2 -Wall -Wextra (optimised, so that cogs
# sharing hub memory are checked as an optimising compiler treats them; further
# compiler options come after these) and reached through -iquote only; spin.h
# through -I. The runtime's emulated cog (spin_cog.cpp) is compiled in, as in
# every program, for the cases whose cogs run assembly.
set -u
bin=$(realpath "$1") runtime=$(realpath "$2") cxx=$3 case_dir=$(realpath "$4")
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)

cp "$case_dir"/*.spin "$case_dir"/driver.cpp "$work"/
cp "$here/check.h" "$work"/
cd "$work"
for spin in *.spin; do
  out=$("$bin" "$spin" 2>>translate.err)
  status=$?
  if [ $status -ne 0 ] || [ -n "$out" ]; then
    echo "spinxlat $spin: status $status, output: $out"
    exit 1
  fi
done
cat translate.err
if [ -f "$case_dir/stderr" ] && ! diff -u "$case_dir/stderr" translate.err; then
  echo "the translator's standard error differs"
  exit 1
fi

"$cxx" -std=c++20 -O2 -Wall -Wextra -fwrapv -pthread -I"$runtime" -iquote "$work" "$@" \
  ./*.cpp "$runtime/spin_cog.cpp" -o prog >compile.log 2>&1
compiled=$?

if [ -f "$case_dir/compile-error" ]; then
  if [ $compiled -eq 0 ]; then
    echo "the generated code compiles, but the case expects it not to (compile-error):"
    cat "$case_dir/compile-error"
    exit 1
  fi
  missing=0
  while IFS= read -r pattern; do
    [ -z "$pattern" ] && continue
    if ! grep -Eq -- "$pattern" compile.log; then
      echo "compiler output lacks: $pattern"
      missing=1
    fi
  done <"$case_dir/compile-error"
  if [ $missing -ne 0 ]; then
    cat compile.log
    exit 1
  fi
  echo "does not compile, as documented:"
  grep -E 'error' compile.log | head -20
  exit 0
fi

if [ $compiled -ne 0 ]; then
  echo "compile failed:"
  grep -E 'error' compile.log | head -40
  for f in *.cpp; do [ "$f" = driver.cpp ] || { echo "==== $f"; cat -n "$f"; }; done
  exit 1
fi

# Every warning must be expected by the case.
grep -E 'warning:' compile.log | grep -Ev "unused variable .result. \[-Wunused-variable\]" >warnings.log
if [ -f "$case_dir/warnings" ]; then
  grep -Evf "$case_dir/warnings" warnings.log >unexpected.log
else
  cp warnings.log unexpected.log
fi
if [ -s unexpected.log ]; then
  echo "unexpected compiler warnings:"
  cat compile.log
  exit 1
fi
if [ -f "$case_dir/warnings" ] && ! "$cxx" --version 2>/dev/null | grep -qi clang; then
  while IFS= read -r pattern; do
    [ -z "$pattern" ] && continue
    grep -Eq -- "$pattern" warnings.log || { echo "expected warning missing: $pattern"; exit 1; }
  done <"$case_dir/warnings"
fi

./prog >run.log 2>&1
status=$?
cat run.log
if [ $status -ne 0 ]; then
  echo "the program ended with status $status"
  exit 1
fi
if [ -f "$case_dir/stdout" ] && ! diff -u "$case_dir/stdout" run.log; then
  echo "standard output differs"
  exit 1
fi
exit 0
