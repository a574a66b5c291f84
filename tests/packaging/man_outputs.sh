#!/usr/bin/env bash
# The outputs a manual page quotes are the program's own, in the page's language: the
# report lines of the window's default input and the line of a solve without roots, as
# rootscan-cli writes them in that language. An English page holds no Cyrillic letter.
#   man_outputs.sh PAGE ROOTSCAN_CLI LANGUAGE    (LANGUAGE: ru or en)
set -uo pipefail
tools=(man grep tr sed env wc basename)
page=$1 cli=$2 language=$3

# The page as man shows it, on one line: wide, so that no quoted line is broken, and any
# break that is left (a hyphenated word, a wrapped sentence) joined again.
shown=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" 2>&1 | sed 's/‐$//' | tr -s ' \n' '  ')
[ -n "$shown" ] || { echo "man shows nothing for $page"; exit 1; }

case $language in
  ru) environment=(LANG=ru_RU.UTF-8) fields=(--separator , 4 7 0,01 0,0001 0,1)
      no_roots=(--separator , 2 3 0,1 0,0001 0,1) ;;
  en) environment=(LANG=en_US.UTF-8) fields=(4 7 0.01 0.0001 0.1)
      no_roots=(2 3 0.1 0.0001 0.1) ;;
  *) echo "unknown language $language"; exit 1 ;;
esac

failed=0
expect_quoted() {
  if [[ $shown != *"$1"* ]]; then
    echo "$page does not quote \"$1\", which rootscan-cli writes in $language"
    failed=1
  fi
}
lines=$(env -i "${environment[@]}" "$cli" "${fields[@]}") || { echo "rootscan-cli failed"; exit 1; }
[ "$(wc -l <<<"$lines")" -eq 3 ] || { echo "expected three report lines, got: $lines"; exit 1; }
while IFS= read -r line; do expect_quoted "$line"; done <<<"$lines"
if [[ $(basename "$page") == rootscan-cli.1 ]]; then
  expect_quoted "$(env -i "${environment[@]}" "$cli" "${no_roots[@]}")"
fi
if [ "$language" = en ] && grep -nP '[\x{0400}-\x{04FF}]' <<<"$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page")"; then
  echo "$page is English, yet holds the Cyrillic letters above"
  failed=1
fi
exit $failed
