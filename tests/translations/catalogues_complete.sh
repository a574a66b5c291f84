#!/usr/bin/env bash
# Every text the code holds has its translation in every .po catalogue, none is fuzzy, and
# no catalogue keeps a text the code no longer has.
# Usage: catalogues_complete.sh COLLECT-TEXTS-SCRIPT CATALOGUE-DIR
set -uo pipefail
collect=$1 catalogues=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$collect" "$work/rootscan.pot" || exit 1
status=0
for po in "$catalogues"/*.po; do
  name=$(basename "$po")
  # msgcmp: each text of the code (second file) translated in the first, fuzzy ones not counted.
  if ! msgcmp "$po" "$work/rootscan.pot" 2>"$work/missing"; then
    echo "$name: texts of the code without a translation:"
    cat "$work/missing"
    status=1
  fi
  # And the other way round: each entry of the catalogue still a text of the code.
  if ! msgcmp --use-untranslated "$work/rootscan.pot" "$po" 2>"$work/gone"; then
    echo "$name: entries for texts the code no longer has:"
    cat "$work/gone"
    status=1
  fi
  if grep -n '^#~' "$po"; then
    echo "$name: obsolete entries (#~) kept"
    status=1
  fi
  msgfmt --check -o /dev/null "$po" || status=1
done
exit $status
