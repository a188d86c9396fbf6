# Shared by run_case.sh and bless.sh: lays a golden case out in a scratch folder
# and reads its command line.

# copy_case_inputs CASE WORK: the case's input files into WORK, then its setup.
copy_case_inputs() {
  local f
  for f in "$1"/* "$1"/.[!.]*; do
    [ -e "$f" ] || continue
    case $(basename "$f") in
      expected|args|setup|stdout|stderr|status) ;;
      *) cp -R "$f" "$2/" ;;
    esac
  done
  if [ -f "$1/setup" ]; then
    (cd "$2" && bash "$1/setup") || { echo "setup failed"; return 1; }
  fi
}

# case_argv CASE WORK: fills the array argv with the case's arguments (default:
# the one .spin file of the folder; an empty args file means no argument).
case_argv() {
  local line f
  argv=()
  if [ -f "$1/args" ]; then
    while IFS= read -r line || [ -n "$line" ]; do argv+=("$line"); done < "$1/args"
  else
    for f in "$2"/*.spin; do argv+=("$(basename "$f")"); done
  fi
}
