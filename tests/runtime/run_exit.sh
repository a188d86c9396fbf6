#!/usr/bin/env bash
# run_exit.sh <exit_test> <mode> <expected output>: runs one mode of exit_test
# and checks that it ended with status 0 and printed exactly the expected text.
exe=$1 mode=$2 want=$3
got=$("$exe" "$mode")
status=$?
if [ "$status" -ne 0 ] || [ "$got" != "$want" ]; then
    echo "exit_test $mode: status $status, output:"
    echo "$got"
    echo "want status 0, output:"
    echo "$want"
    exit 1
fi
echo "exit_test $mode: ok"
