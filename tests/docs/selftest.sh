#!/usr/bin/env bash
# The page checker on pages of its own (fixtures/): each case is a page, the
# exit status the checker must give and a line its report must hold.
#   bash tests/docs/selftest.sh SPINXLAT
set -u
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
fail=0
while IFS='|' read -r page status message; do
  [ -z "$page" ] && continue
  # The fixtures stand where docs/ stands: their links to the pages still
  # written elsewhere (docs/assembly.md) count as such.
  root=$(mktemp -d)
  mkdir "$root/docs"
  cp "$here"/fixtures/*.md "$root/docs/"
  out=$(bash "$here/check_pages.sh" "$bin" "$root" "docs/$page" 2>&1)
  got=$?
  rm -rf "$root"
  if [ "$got" != "$status" ] || ! grep -qF -- "$message" <<< "$out"; then
    echo "--- $page: expected status $status and \"$message\", got status $got:"
    echo "$out"
    fail=1
  fi
done <<'CASES'
good.md|0|pages checked: docs/good.md
wrong-output.md|1|docs/wrong-output.md:2: the output differs: echo one
wrong-output.md|1|+one
failing-command.md|1|docs/failing-command.md:2: exit status 1: false
unchecked.md|1|docs/unchecked.md:1: a block shows a "$ " command but is no console block
no-command.md|1|docs/no-command.md:1: console block without a "$ " command
unclosed.md|1|docs/unclosed.md:1: block not closed
needs-missing.md|1|docs/needs-missing.md:1: needs a file of the source tree that is not there: docs/nowhere.md
links.md|1|docs/links.md: link to a missing file: missing.md
links.md|1|docs/links.md: link to a missing heading: good.md#nowhere
CASES
exit $fail
