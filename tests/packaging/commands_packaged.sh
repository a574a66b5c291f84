#!/usr/bin/env bash
# Fails when a command that a test or a script calls comes from a Debian package that
# scripts/setup.sh does not install: on a clean machine that test would fail, while a
# developer's machine with the package from earlier work hides it.
#   commands_packaged.sh SOURCE_DIR BUILD_DIR CTEST CMAKE
# The commands are the words of every `tools=(…)` list (any name ending in tools) in the
# shell scripts under tests/ and scripts/, and the programs ctest starts: the first word
# of each test, the checker after expect_silence.sh, and the first word of `sh -c` texts.
# A package counts as installed when a list in scripts/setup.sh names it, when a listed
# package depends on it directly, or when Debian installs it on every system (Essential
# or Priority required, as in a minimal debootstrap).
set -uo pipefail
top=$1 build=$2 ctest=$3 cmake=$4

source "$top/scripts/setup.sh" || exit 1
set +e
declare -A listed=()
for list in $(compgen -A variable | grep -E '^ROOTSCAN_([A-Z]+_)?PACKAGES$'); do
  declare -n packages=$list
  for package in "${packages[@]}"; do listed[$package]=$list; done
  unset -n packages
done
[ ${#listed[@]} -gt 0 ] || { echo "no package list found in scripts/setup.sh"; exit 1; }

# command -> where it was found
declare -A callers=()
add_command() { [ -n "$1" ] && callers[$1]+="${callers[$1]:+, }$2"; }

while IFS=: read -r file line text; do
  words=$(sed -E 's/.*tools=\(([^)]*)\).*/\1/' <<<"$text" | tr -d "\"'")
  for word in $words; do add_command "$word" "${file#"$top"/}:$line"; done
done < <(grep -rnE --include='*.sh' '^[[:space:]]*[A-Za-z_]*tools=\(' "$top/tests" "$top/scripts"
         grep -nE '^[[:space:]]*[A-Za-z_]*tools=\(' "$top"/scripts/* /dev/null | grep -v '\.sh:')

ours() { [[ $1 == "$top"/* || $1 == "$build"/* ]]; }
commands_file=$(mktemp)
trap 'rm -f "$commands_file"' EXIT
"$cmake" -DCTEST="$ctest" -DBUILD_DIR="$build" -DOUTPUT="$commands_file" \
  -P "$top/tests/packaging/test_commands.cmake" || exit 1
[ -s "$commands_file" ] || { echo "ctest listed no test commands in $build"; exit 1; }
while IFS=$'\t' read -r -a words; do
  ours "${words[0]}" || add_command "${words[0]}" ctest
  for ((i = 1; i < ${#words[@]}; i++)); do
    previous=${words[i - 1]}
    if [[ $previous == */expect_silence.sh ]]; then
      ours "${words[i]}" || add_command "${words[i]}" ctest
    elif [[ $previous == -c && ${words[0]##*/} =~ ^(ba)?sh$ ]]; then
      read -r first _ <<<"${words[i]}"
      add_command "$first" ctest
    fi
  done
done <"$commands_file"

# The package that ships a file. Debian 12 merged /bin into /usr/bin, but dpkg knows each
# file by the path its package gave, and an alternative is a link of nobody's: each path
# is asked for as found, resolved, and under /bin. One dpkg call for all of them, as each
# call reads the whole database.
candidates() {
  local path resolved
  for path in "$1" "$(readlink -f "$1")"; do
    printf '%s\n' "$path" "${path/#\/usr\/bin\//\/bin\/}" "${path/#\/usr\/sbin\//\/sbin\/}"
  done
}
declare -A owners=()
while IFS= read -r owned; do
  [[ $owned == 'diversion by'* ]] && continue
  owners[${owned#*: }]=$(sed -E 's/[:,].*//' <<<"$owned")
done < <(for command in "${!callers[@]}"; do
           for path in $(type -ap "$command"); do candidates "$path"; done
         done | sort -u | xargs -r dpkg -S 2>/dev/null)
owner() {
  local candidate
  for candidate in $(candidates "$1"); do
    [ -n "${owners[$candidate]:-}" ] && echo "${owners[$candidate]}" && return 0
  done
  return 1
}

declare -A installed_anyway=()
# The first of each set of alternatives is the one apt picks.
while read -r dependency; do
  installed_anyway[$dependency]=1
done < <(dpkg-query -W -f='${Pre-Depends}, ${Depends}\n' "${!listed[@]}" 2>/dev/null |
         tr ',' '\n' | sed -E 's/\|.*//; s/\(.*//; s/:any//; s/[[:space:]]//g' | grep .)
everywhere() {
  local fields
  fields=$(dpkg-query -W -f='${Essential} ${Priority}' "$1" 2>/dev/null) || return 1
  [[ $fields == yes* || $fields == *required ]]
}

failures=0
for command in $(printf '%s\n' "${!callers[@]}" | sort); do
  paths=$(type -ap "$command")
  if [ -z "$paths" ]; then
    echo "FAILED: $command (${callers[$command]}) is not installed here," \
      "though scripts/test installs every list of scripts/setup.sh before the tests"
    failures=$((failures + 1))
    continue
  fi
  # A machine may put a stand-in of its own first on the PATH; a clean one has only the
  # packaged command.
  package=
  for path in $paths; do package=$(owner "$path") && break; done
  if [ -z "$package" ]; then
    echo "FAILED: $command ($paths, ${callers[$command]}) belongs to no Debian package"
    failures=$((failures + 1))
    continue
  fi
  if [ -n "${listed[$package]:-}" ] || [ -n "${installed_anyway[$package]:-}" ] ||
    everywhere "$package"; then
    echo "ok: $command from $package"
  else
    echo "FAILED: $command (${callers[$command]}) comes from the package $package," \
      "which no list in scripts/setup.sh installs"
    failures=$((failures + 1))
  fi
done
[ ${#callers[@]} -gt 0 ] || { echo "found no command to check"; exit 1; }
exit $((failures > 0))
