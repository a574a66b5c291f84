#!/usr/bin/env bash
# End-to-end test of the real program in a real X server of its own: type the five
# values with Enter along the Enter chain, solve with one more Enter, check on a
# screenshot that the chart now holds a red line and the report box text, close with
# Alt+C and check the exit status.
#   end_to_end.sh PROGRAM WORK_DIR      (screenshots are left in WORK_DIR)
set -uo pipefail
test_name=end-to-end
program=$1
work=$2
tools=(import convert)
source "$(dirname "$0")/x_session.sh"

# A word that is no option is given to show that the program passes over it.
start_program "$program" ignored.txt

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
