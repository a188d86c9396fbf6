#!/usr/bin/env bash
# Run by hand when pages are moved or split: lists every paragraph, table row
# and code block of the pages as they were at REV that the pages of now do not
# hold. Text is compared less its links' targets, emphasis and line breaks, so
# a paragraph moved as written, its references turned into links, is found.
#   bash tests/docs/lost_paragraphs.sh REV [OLD_PAGE...]
# OLD_PAGE defaults to every .md page at REV outside tests/; the pages of now are
# README.md, docs/*.md, runtime/README.md and bench/README.md.
set -u
cd "$(dirname "$0")/../.." || exit 1
rev=${1:?usage: lost_paragraphs.sh REV [OLD_PAGE...]}
shift
old=("$@")
[ ${#old[@]} -gt 0 ] || mapfile -t old < <(git ls-tree -r --name-only "$rev" | grep '\.md$' | grep -v '^tests/')

# One unit a line: a paragraph, a table row or a fenced block, normalised.
units() {
  awk '
    function norm(s) {
      gsub(/\]\([^)]*\)/, "", s); gsub(/[][*]/, "", s); sub(/^#+ /, "", s)
      gsub(/[ \t]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s)
      return s
    }
    function flush() { if (para != "") print norm(para); para = "" }
    /^[ ]*```/ { if (fence) { print norm(block); block = "" } else flush(); fence = !fence; next }
    fence { block = block " " $0; next }
    /^[ ]*\|/ { flush(); print norm($0); next }
    /^[ ]*$/ { flush(); next }
    /^#/ { flush(); print norm($0); next }
    /^[ ]*- / { flush() }
    { para = para " " $0 }
    END { flush() }'
}

now=$(cat README.md docs/*.md runtime/README.md bench/README.md | units | tr '\n' ' ')
lost=0
for page in "${old[@]}"; do
  while IFS= read -r unit; do
    [ -z "$unit" ] && continue
    if [[ $now != *"$unit"* ]]; then
      echo "$page: $unit"
      lost=$((lost + 1))
    fi
  done < <(git show "$rev:$page" | units)
done
echo "$lost units of the old pages not found"
[ $lost -eq 0 ]
