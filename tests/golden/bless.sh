#!/usr/bin/env bash
# Rewrites the expected files of golden cases from what the built translator
# writes now, for a change whose new text has been checked by hand. Afterwards
# `git diff tests/golden` shows every changed line: read it before committing.
#
#   bless.sh <spinxlat> <case dir>...
#
# Only files the case already expects are rewritten (standard output and
# standard error too, when the case has a stdout or stderr file); a file the run
# writes and the case does not expect is named, not added.
set -u
bin=$(realpath "$1")
. "$(dirname "$0")/case_lib.sh"
shift
for case_dir in "$@"; do
  case_dir=$(realpath "$case_dir")
  [ -d "$case_dir/expected" ] || { echo "skip $case_dir: no expected/"; continue; }
  work=$(mktemp -d)
  copy_case_inputs "$case_dir" "$work" || continue
  case_argv "$case_dir" "$work"
  before=$(cd "$work" && find . -mindepth 1 | sort)
  (cd "$work" && "$bin" "${argv[@]}") > "$work/.stdout" 2>"$work/.stderr"
  [ -f "$case_dir/stdout" ] && cp "$work/.stdout" "$case_dir/stdout"
  [ -f "$case_dir/stderr" ] && cp "$work/.stderr" "$case_dir/stderr"
  while IFS= read -r rel; do
    if [ -f "$work/$rel" ]; then cp "$work/$rel" "$case_dir/expected/$rel"
    else echo "$case_dir: $rel not written"; fi
  done < <(cd "$case_dir/expected" && find . -type f ! -name .gitkeep | sed 's|^\./||' | sort)
  while IFS= read -r rel; do
    rel=${rel#./}
    [ -n "$rel" ] && [ "$rel" != .stdout ] && [ "$rel" != .stderr ] && [ ! -e "$case_dir/expected/$rel" ] && [ ! -d "$work/$rel" ] &&
      echo "$case_dir: $rel written, not expected"
  done < <(comm -13 <(echo "$before") <(cd "$work" && find . -mindepth 1 | sort))
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
done
