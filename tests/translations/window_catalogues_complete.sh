#!/usr/bin/env bash
# Every text of the window's code has its finished translation in every .ts catalogue, and
# no catalogue keeps a text the code no longer has: brought up to the code, a copy of each
# catalogue must come out unchanged.
# Usage: window_catalogues_complete.sh COLLECT-WINDOW-TEXTS-SCRIPT CATALOGUE-DIR
set -uo pipefail
collect=$1 catalogues=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$catalogues"/rootscan_*.ts; do
  name=$(basename "$ts")
  if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$ts"; then
    echo "$name: entries above are not finished translations of the code's texts"
    status=1
  fi
  cp "$ts" "$work/$name"
  sh "$collect" "$work/$name" || exit 1
  if ! diff -u "$ts" "$work/$name"; then
    echo "$name: differs from the code's texts (+ new texts to translate, - texts gone)"
    status=1
  fi
done
exit $status
