#!/usr/bin/env bash
# Runs spinxlat on one golden case folder and compares what it wrote, printed and
# returned with the case's expectations.
#
# A case folder holds:
#   the input files (usually one .spin file), copied into a scratch folder;
#   args      optional: the command-line arguments, one per line (default: the one
#             .spin file of the folder; an empty file means no argument);
#   setup     optional: a bash script run in the scratch folder before spinxlat;
#   stdout    optional: the exact expected standard output (default: empty);
#   stderr    optional: the exact expected standard error, the translator's
#             warnings (default: not checked);
#   status    optional: the expected exit status (default: 0);
#   expected/ the exact files the run must write, and no others; a case that must
#             write nothing holds only an empty expected/.gitkeep, which is not
#             a file the run must write.
set -u
bin=$1
case_dir=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/case_lib.sh"
copy_case_inputs "$case_dir" "$work" || exit 1
case_argv "$case_dir" "$work"

before=$(cd "$work" && find . -mindepth 1 | sort)
actual_stdout=$(mktemp)
actual_stderr=$(mktemp)
(cd "$work" && "$bin" "${argv[@]}") > "$actual_stdout" 2>"$actual_stderr"
status=$?
after=$(cd "$work" && find . -mindepth 1 | sort)

fail=0
expected_stdout=/dev/null
[ -f "$case_dir/stdout" ] && expected_stdout=$case_dir/stdout
if ! cmp -s "$expected_stdout" "$actual_stdout"; then
  echo "--- standard output differs:"
  diff -u --label expected --label actual "$expected_stdout" "$actual_stdout"
  fail=1
fi
rm -f "$actual_stdout"
if [ -f "$case_dir/stderr" ] && ! cmp -s "$case_dir/stderr" "$actual_stderr"; then
  echo "--- standard error differs:"
  diff -u --label expected --label actual "$case_dir/stderr" "$actual_stderr"
  fail=1
fi
rm -f "$actual_stderr"

expected_status=0
[ -f "$case_dir/status" ] && expected_status=$(tr -d ' \n' < "$case_dir/status")
if [ "$status" != "$expected_status" ]; then
  echo "--- exit status: expected $expected_status, got $status"
  fail=1
fi

if [ -d "$case_dir/expected" ]; then
  while IFS= read -r rel; do
    if [ ! -f "$work/$rel" ]; then
      echo "--- $rel: not written"
      fail=1
    elif ! cmp -s "$case_dir/expected/$rel" "$work/$rel"; then
      echo "--- $rel differs:"
      diff -u --label "expected/$rel" --label "actual/$rel" "$case_dir/expected/$rel" "$work/$rel"
      fail=1
    fi
  done < <(cd "$case_dir/expected" && find . -type f ! -name .gitkeep | sed 's|^\./||' | sort)
fi

# Files the run created that the case does not expect.
while IFS= read -r rel; do
  [ -n "$rel" ] || continue
  rel=${rel#./}
  if [ ! -e "$case_dir/expected/$rel" ] && [ ! -d "$work/$rel" ]; then
    echo "--- $rel: written but not expected"
    fail=1
  fi
done < <(comm -13 <(echo "$before") <(echo "$after"))

[ $fail -eq 0 ] && echo "ok"
exit $fail
