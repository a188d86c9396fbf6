#!/usr/bin/env bash
# Runs every golden case with spinxlat under valgrind memcheck: memcheck.sh
# SPINXLAT. A wrapper in place of the translator runs it under valgrind with
# --error-exitcode=99, so an invalid read or write, a use of an uninitialised
# value or a leak changes the exit status and fails the case like a wrong output
# would. Ends with "N passed, N failed"; exit status 1 when any case failed.
set -u
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
wrapper=$tmp/spinxlat
cat > "$wrapper" <<WRAP
#!/usr/bin/env bash
exec valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect \\
  --log-file="$tmp/valgrind.%p.log" "$bin" "\$@"
WRAP
chmod +x "$wrapper"

passed=0
failed=0
while IFS= read -r marker; do
  case_dir=$(dirname "$marker")
  name=${case_dir#"$here"/}
  rm -f "$tmp"/valgrind.*.log
  if out=$(bash "$here/run_case.sh" "$wrapper" "$case_dir" 2>&1); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    echo "$out" | sed 's/^/  /'
    cat "$tmp"/valgrind.*.log 2>/dev/null | sed 's/^/  /'
  fi
done < <(find "$here" -type d -name expected | sort)
echo "memcheck: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
