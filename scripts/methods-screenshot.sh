#!/bin/bash
# Takes docs/methods.png under an X server of its own: the methods table of «Подробности»
# beside the chart with bisection's shrinking intervals (build/tests/window/explain/
# methods_screenshot sets the window up).
#   scripts/methods-screenshot.sh [OUTPUT]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$top/docs/methods.png}
program=$top/build/tests/window/explain/methods_screenshot
work=$(mktemp -d)
tools=(Xvfb xdotool import)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

timeout 60 Xvfb -displayfd 3 -screen 0 1600x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
LC_ALL=ru_RU.UTF-8 timeout 40 "$program" >"$work/program.log" 2>&1 &
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Подробности$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2  # the chart redraws once its view has settled
import -window root -crop 1600x770+0+0 +repage "$output"
echo "wrote $output"
