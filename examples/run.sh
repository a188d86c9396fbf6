#!/usr/bin/env bash
# Translates the bundled example and shows what was written.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "$0")/demo"
for spin in *.spin; do
  "$bin" "$spin"
  name=${spin%.spin}
  echo "== $spin -> $name.h, $name.cpp"
done
