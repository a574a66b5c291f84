#!/usr/bin/env bash
# End-to-end test of the real program in a real X server of its own: type the five
# values with Enter along the Enter chain, solve with one more Enter, check on a
# screenshot that the chart now holds a red line and the report box text, close with
# Alt+C and check the exit status.
#   end_to_end.sh PROGRAM WORK_DIR      (screenshots are left in WORK_DIR)
set -uo pipefail
program=$1
work=$2
mkdir -p "$work"
rm -f "$work"/*.png "$work"/display

fail() {
  echo "end-to-end: FAILED: $*" >&2
  exit 1
}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Xvfb picks a free display itself and writes its number once it accepts clients. Under
# `timeout`, neither it nor the program outlives the test even if this script is killed.
timeout 170 Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# Numbers are typed with the separator of the locale the program runs under.
if locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  locale_name=ru_RU.UTF-8 separator=,
else
  locale_name=C.UTF-8 separator=.
fi

# A word that is no option is given to show that the program passes over it.
LC_ALL=$locale_name timeout 150 "$program" ignored.txt \
  >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

window=
for _ in $(seq 300); do
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/program.log")"
  window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  import -window root "$work/no_window.png"
  fail "no window named Form1 appeared; windows: $(xdotool search --name . getwindowname %@ 2>&1 | tr '\n' ' ')"
fi
# No window manager runs: the test gives the window the keyboard focus itself.
timeout 10 xdotool windowfocus --sync "$window" || fail "the window could not take the focus"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area's corner

# Pure red pixels in the chart, and dark pixels (text) in the report box.
red_in_chart() {
  convert "$1" -crop "777x281+$((X + 16))+$((Y + 72))" +repage -fill black \
    +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:
}
text_in_report() {
  convert "$1" -crop "300x100+$((X + 460))+$((Y + 404))" +repage -colorspace gray \
    -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

import -window root "$work/before.png"
red_before=$(red_in_chart "$work/before.png")
text_before=$(text_in_report "$work/before.png")

# The focus starts in Edit1 with its text selected; each Enter selects the next field's.
for value in 4 "6${separator}5" "0${separator}01" "0${separator}0001" "0${separator}05"; do
  timeout 10 xdotool type --delay 30 "$value"
  timeout 10 xdotool key Return
done
timeout 10 xdotool key Return  # on Button1: solve

# The chart redraws once the solve has returned; give it up to ten seconds.
red_after=$red_before
for attempt in $(seq 50); do
  sleep 0.2
  import -window root "$work/after.png"
  red_after=$(red_in_chart "$work/after.png")
  [ "$red_after" -ge $((red_before + 300)) ] && break
done
text_after=$(text_in_report "$work/after.png")
echo "end-to-end: red pixels in the chart $red_before -> $red_after," \
  "dark pixels in the report box $text_before -> $text_after"
[ "$red_after" -ge $((red_before + 300)) ] || fail "the chart shows no red line after the solve"
[ "$text_after" -ge $((text_before + 100)) ] || fail "the report box shows no text after the solve"

timeout 10 xdotool key alt+c
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "Alt+C did not close the program"
wait "$program_pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "end-to-end: passed (typed, solved, drew, closed with status 0)"
