#!/usr/bin/env bash
# Checks the documentation pages against the tool: runs every example, and
# follows every link.
#   bash tests/docs/check_pages.sh SPINXLAT ROOT [PAGE...]
# PAGE defaults to README.md, every docs/*.md and the pointers runtime/README.md
# and bench/README.md, as paths from ROOT.
#
# Examples (docs/development.md, "Checked examples"):
# - a fenced block whose info string is `console` is run: each line that
#   begins with "$ " is a command (a line ending in "\" goes on with the next
#   one), and the lines after it, up to the next command or the end of the
#   block, are its exact output, standard output and standard error together.
#   Each command must end with status 0 (show a failing one with `; echo $?`);
# - a fenced block whose info string holds `file=NAME` (```spin file=gauge.spin)
#   is written to NAME before the next blocks run;
# - a console block whose info string holds `needs=PATH,...` (paths from ROOT,
#   ```console needs=bench/hubcost/sort.spin) copies them first;
# - each page runs in a scratch folder of its own, its blocks in page order, so
#   a page gives the files its commands use in earlier blocks. The folder
#   holds `runtime` (the runtime headers) and a copy of `examples`, as the
#   repository's root does, and the built spinxlat is first on PATH;
# - any other fenced block with a line beginning "$ " is an error: a command
#   shown with its output is a console block, and so checked.
# Links: every relative link of a page must name a file or folder that exists
# (the pages still written on other branches, PENDING below, may be missing)
# and, into a .md page, one of its headings; README.md must link every page of
# docs/, and every page that `spinxlat --help` names must exist.
set -u
bin=$(realpath "$1")
root=$(realpath "$2")
shift 2
cd "$root" || exit 1
pages=("$@")
[ ${#pages[@]} -gt 0 ] || pages=(README.md docs/*.md runtime/README.md bench/README.md)
PENDING=" docs/assembly.md docs/cogs.md docs/pins.md "

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
export PATH="$(dirname "$bin"):$PATH" LC_ALL=C
fail=0
say() { echo "$*"; fail=1; }

# The GitHub anchors of a page's headings, one a line.
anchors() {
  awk '
    /^[ ]*```/ { fence = !fence; next }
    fence || !/^#+ / { next }
    {
      h = $0; sub(/^#+ +/, "", h); h = tolower(h)
      gsub(/[^a-z0-9 _-]/, "", h); gsub(/ /, "-", h)
      n = seen[h]++
      print (n ? h "-" n : h)
    }' "$1"
}

# Steps of a page into $2: NNN.file (content) with NNN.name, or NNN.cmd with
# NNN.out; NNN.line is the line of the page the step comes from. Errors on
# standard output.
extract() {
  awk -v dir="$2" -v page="$1" '
    function put(f, s) { printf "%s", s > f; close(f) }
    function step(kind) { n++; base = sprintf("%s/%03d", dir, n); put(base ".line", NR "\n"); return base }
    function endcmd() {
      if (cmd != "") { put(cur ".cmd", cmd "\n"); put(cur ".out", out); cmd = ""; out = "" }
    }
    !fence && /^[ ]*```/ {
      fence = 1; indent = match($0, /[^ ]/) - 1
      info = $0; sub(/^[ ]*```+/, "", info)
      kind = "other"; name = ""
      split(info, words, /[ \t]+/)
      for (i in words) if (words[i] ~ /^file=/) { kind = "file"; name = substr(words[i], 6) }
      if (words[1] == "console") {
        kind = "console"
        for (i in words) if (words[i] ~ /^needs=/) { b = step(); put(b ".needs", substr(words[i], 7) "\n") }
      }
      start = NR; body = ""; cmds = 0; cont = 0
      next
    }
    fence && /^[ ]*```/ {
      fence = 0
      if (kind == "file") { b = step(); put(b ".name", name "\n"); put(b ".file", body) }
      if (kind == "console") { endcmd(); if (!cmds) print page ":" start ": console block without a \"$ \" command" }
      if (kind == "other" && cmds) print page ":" start ": a block shows a \"$ \" command but is no console block"
      next
    }
    fence {
      line = substr($0, 1, indent) ~ /^ *$/ ? substr($0, indent + 1) : $0
      body = body line "\n"
      if (cont) { cmd = cmd "\n" line; cont = line ~ /\\$/; next }
      if (line ~ /^\$ /) {
        cmds++
        if (kind == "console") { endcmd(); cur = step(); cmd = substr(line, 3); cont = line ~ /\\$/ }
        next
      }
      if (kind == "console" && cmd != "") out = out line "\n"
      else if (kind == "console") print page ":" NR ": output before any command"
    }
    END { if (fence) { print page ":" start ": block not closed"; if (kind == "console") endcmd() } }' "$1"
}

check_examples() {
  local page=$1 steps=$work/steps/$1 scratch=$work/run/$1
  mkdir -p "$steps" "$scratch"
  local errors
  errors=$(extract "$page" "$steps")
  [ -z "$errors" ] || say "$errors"
  ln -s "$root/runtime" "$scratch/runtime"
  [ -d "$root/examples" ] && cp -R "$root/examples" "$scratch/examples"
  local s line name got
  for s in $(cd "$steps" && ls | sed -n 's/\.line$//p' | sort); do
    line=$(cat "$steps/$s.line")
    if [ -f "$steps/$s.needs" ]; then
      local need
      for need in $(tr ',' ' ' < "$steps/$s.needs"); do
        if [ -e "$root/$need" ] && [[ $need != /* && $need != *..* ]]; then
          mkdir -p "$(dirname "$scratch/$need")"
          cp -R "$root/$need" "$scratch/$need"
        else
          say "$page:$line: needs a file of the source tree that is not there: $need"
        fi
      done
      continue
    fi
    if [ -f "$steps/$s.file" ]; then
      name=$(cat "$steps/$s.name")
      mkdir -p "$(dirname "$scratch/$name")"
      cp "$steps/$s.file" "$scratch/$name"
      continue
    fi
    got=$work/got
    (cd "$scratch" && timeout 300 bash -o pipefail -c "$(cat "$steps/$s.cmd")") > "$got" 2>&1
    local status=$?
    # Output that does not end its last line reads as if it did.
    [ -s "$got" ] && [ -n "$(tail -c 1 "$got")" ] && echo >> "$got"
    if [ $status -ne 0 ]; then
      say "$page:$line: exit status $status: $(head -n 1 "$steps/$s.cmd")"
      sed 's/^/    /' "$got"
    elif ! cmp -s "$steps/$s.out" "$got"; then
      say "$page:$line: the output differs: $(head -n 1 "$steps/$s.cmd")"
      diff -u --label page --label actual "$steps/$s.out" "$got"
    fi
  done
}

check_links() {
  local page=$1 dir target file anchor
  dir=$(dirname "$page")
  # Links outside fenced blocks and inline code: [text](target).
  while IFS= read -r target; do
    case $target in http://* | https://* | mailto:*) continue ;; esac
    file=${target%%#*}
    anchor=
    [ "$file" != "$target" ] && anchor=${target#*#}
    if [ -z "$file" ]; then file=$page; else file=$(realpath -m --relative-to=. "$dir/$file"); fi
    if [ ! -e "$file" ]; then
      case $PENDING in *" $file "*) continue ;; esac
      say "$page: link to a missing file: $target"
      continue
    fi
    if [ -n "$anchor" ] && [[ $file == *.md ]] && ! anchors "$file" | grep -qxF -- "$anchor"; then
      say "$page: link to a missing heading: $target"
    fi
  done < <(awk '/^[ ]*```/ { fence = !fence; next } !fence' "$page" | sed 's/`[^`]*`//g' |
           grep -o '\]([^) ]*)' | sed 's/^](//; s/)$//')
}

for page in "${pages[@]}"; do
  check_links "$page"
  check_examples "$page"
done
if [[ " ${pages[*]} " == *" README.md "* ]]; then
  for page in docs/*.md; do
    grep -q "](${page}[)#]" README.md || say "README.md: no link to $page"
  done
  # The pages that spinxlat --help names.
  for page in $("$bin" --help | grep -o 'docs/[A-Za-z0-9_-]*\.md' | sort -u); do
    [ -f "$page" ] || [[ $PENDING == *" $page "* ]] || say "spinxlat --help names a missing page: $page"
  done
fi
[ $fail -eq 0 ] && echo "pages checked: ${pages[*]}"
exit $fail
