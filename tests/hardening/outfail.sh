#!/usr/bin/env bash
# Output failures: outfail.sh SPINXLAT CASE. Each case sets up a scratch folder
# in which an output cannot be created or written, runs the translator on obj.spin
# there and checks the exact message on standard output, exit status 1, and which
# outputs exist afterwards. A header that was written before the failure must be
# complete: it is compared with the header of a normal run in another folder.
# Each case_NAME function below is one CTest test (hardening/outfail/NAME); a
# case that cannot be set up here exits 77 (skipped) and says why.
set -u
bin=$(realpath "$1")
name=$2

work=$(mktemp -d)
ref=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work" "$ref"' EXIT
chmod 755 "$work"

# A source with something in both outputs (constants, members, methods).
cat > "$work/obj.spin" <<'EOF'
CON
  LIMIT = 10
VAR
  long total
DAT
table long 1, 2, 3
PUB add(n)
  total += n
  return total <# LIMIT
EOF
chmod 644 "$work/obj.spin"
cp "$work/obj.spin" "$ref/"
(cd "$ref" && "$bin" obj.spin >/dev/null) || { echo "the reference run failed"; exit 1; }

skip() { echo "skipped: $*"; exit 77; }

# Runs the translator in the scratch folder, as the user given by $as ("" = as is),
# with the options in $opts before the file name.
as=""
opts=()
run() {
  if [ -n "$as" ]; then
    (cd "$work" && setpriv --reuid="$as" --regid="$as" --clear-groups "$bin" "${opts[@]}" obj.spin)
  else
    (cd "$work" && "$bin" "${opts[@]}" obj.spin)
  fi > "$ref/stdout" 2>/dev/null
  status=$?
}

# Runs as an unprivileged user (root ignores file permissions), or skips.
unprivileged() {
  if [ "$(id -u)" -ne 0 ]; then return; fi
  command -v setpriv >/dev/null || skip "running as root and setpriv is missing"
  as=65534
  setpriv --reuid=$as --regid=$as --clear-groups test -x "$bin" ||
    skip "user $as cannot run $bin (a folder on its path is closed to others)"
  setpriv --reuid=$as --regid=$as --clear-groups test -r "$work/obj.spin" ||
    skip "user $as cannot read the scratch folder $work"
}

fail=0
expect() {  # expect MESSAGE: the exact standard output, then status 1
  printf "$1" > "$ref/want"
  if ! cmp -s "$ref/want" "$ref/stdout"; then
    echo "--- standard output differs:"
    diff --label expected --label actual "$ref/want" "$ref/stdout"
    fail=1
  fi
  if [ "$status" -ne 1 ]; then echo "--- exit status: expected 1, got $status"; fail=1; fi
}
absent() { if [ -e "$work/$1" ] && [ ! -d "$work/$1" ]; then echo "--- $1 exists"; fail=1; fi; }
complete_header() {
  if ! cmp -s "$ref/obj.h" "$work/obj.h"; then echo "--- obj.h is not the complete header"; fail=1; fi
}
need_header_text() { [ -s "$ref/obj.h" ] || skip "this build writes an empty header, so no write of it can fail"; }

# ---------------------------------------------------------------------------

case_header_name_is_directory() {
  mkdir "$work/obj.h"
  run
  expect "Can't open obj.h\n"
  absent obj.cpp
}

case_source_name_is_directory() {
  mkdir "$work/obj.cpp"
  run
  expect "Can't open obj.cpp\n"
  complete_header
}

case_header_on_full_disk() {
  [ -w /dev/full ] || skip "/dev/full is missing"
  need_header_text
  ln -s /dev/full "$work/obj.h"
  run
  expect "Can't write obj.h\n"
  absent obj.cpp
}

case_source_on_full_disk() {
  [ -w /dev/full ] || skip "/dev/full is missing"
  ln -s /dev/full "$work/obj.cpp"
  run
  expect "Can't write obj.cpp\n"
  complete_header
}

case_folder_not_writable() {
  unprivileged
  chmod 555 "$work"
  run
  expect "Can't open obj.h\n"
  absent obj.h
  absent obj.cpp
}

case_header_file_not_writable() {
  unprivileged
  touch "$work/obj.h"
  chmod 444 "$work/obj.h"
  chmod 555 "$work"
  run
  expect "Can't open obj.h\n"
  absent obj.cpp
}

# The header can be written (it exists and is the user's), the source file
# cannot be created in the closed folder.
case_source_not_creatable() {
  unprivileged
  touch "$work/obj.h"
  [ -n "$as" ] && chown "$as:$as" "$work/obj.h"
  chmod 555 "$work"
  run
  expect "Can't open obj.cpp\n"
  complete_header
  absent obj.cpp
}

case_main_file_on_full_disk() {
  [ -w /dev/full ] || skip "/dev/full is missing"
  ln -s /dev/full "$work/obj_main.cpp"
  opts=(--main)
  run
  expect "Can't write obj_main.cpp\n"
  complete_header
}

case_main_file_name_is_directory() {
  mkdir "$work/obj_main.cpp"
  opts=(--main)
  run
  expect "Can't open obj_main.cpp\n"
  complete_header
}

# -o names a folder that cannot be made, or one that cannot be written.
case_output_folder_not_creatable() {
  unprivileged
  chmod 555 "$work"
  opts=(-o out)
  run
  expect "Can't open out\n"
  absent out
}

case_output_folder_not_writable() {
  unprivileged
  mkdir "$work/out"
  chmod 555 "$work/out"
  opts=(-o out)
  run
  expect "Can't open out/obj.h\n"
  absent out/obj.h
  absent out/obj.cpp
}

# ---------------------------------------------------------------------------

if ! declare -F "case_$name" >/dev/null; then
  echo "no case $name"
  exit 2
fi
"case_$name"
[ $fail -eq 0 ] && echo "ok"
exit $fail
