#!/usr/bin/env bash
# Checks that the newest release in the AppStream data and in the Debian changelog is the
# project's version, so a version change cannot leave either behind.
#   release_numbers.sh VERSION METAINFO CHANGELOG
set -euo pipefail
version=$1
appstream=$(grep -o -m1 '<release version="[^"]*"' "$2" | cut -d'"' -f2)
debian=$(head -n1 "$3" | sed -n 's/^rootscan (\([^)]*\)).*/\1/p')
status=0
[ "$appstream" = "$version" ] || { echo "$2: newest release $appstream, project $version"; status=1; }
[ "$debian" = "$version" ] || { echo "$3: newest entry $debian, project $version"; status=1; }
exit $status
