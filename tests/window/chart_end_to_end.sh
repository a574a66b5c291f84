#!/usr/bin/env bash
# End-to-end test of exploring the chart in the real program, in an X server of its own:
# solve, drag a rubber band over the chart and check that the picture changed, press Home
# and check that it is back as before, then press Ctrl+S, type a path into the file
# dialog and check that a PNG of the chart's size was written.
#   chart_end_to_end.sh PROGRAM WORK_DIR      (screenshots are left in WORK_DIR)
set -uo pipefail
test_name="chart end-to-end"
program=$1
work=$2
tools=(import compare identify xwininfo)
source "$(dirname "$0")/x_session.sh"

start_program "$program"
chart_x=$((X + 16)) chart_y=$((Y + 72))

chart_shot() {
  # The pointer waits outside the chart, so the value readout is not in the picture.
  xdotool mousemove $((X + 5)) $((Y + 520))
  sleep 0.5
  import -window root -crop "777x281+$chart_x+$chart_y" +repage "$work/$1.png"
}
differing_pixels() {
  compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1
}

# The default input: solve with the button.
timeout 10 xdotool mousemove $((X + 100)) $((Y + 450)) click 1
sleep 2
chart_shot solved

# A rubber band from the upper left to the lower right of the plot's middle.
xdotool mousemove $((chart_x + 300)) $((chart_y + 60))
xdotool mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove $((chart_x + 300 + step * 30)) $((chart_y + 60 + step * 25))
  sleep 0.05
done
xdotool mouseup 1
chart_shot zoomed
changed=$(differing_pixels solved zoomed)
echo "chart end-to-end: $changed pixels changed by the zoom"
[ "$changed" -gt 1000 ] || fail "the rubber band did not zoom"

# The chart has the focus from the drag: Home restores the automatic ranges.
timeout 10 xdotool key Home
chart_shot restored
left=$(differing_pixels solved restored)
echo "chart end-to-end: $left pixels differ from the first picture after Home"
[ "$left" -lt 50 ] || fail "Home did not restore the automatic ranges"

# Ctrl+S opens the file dialog; the typed name decides the format.
target="$work/saved_chart.png"
rm -f "$target"
xdotool mousemove $((chart_x + 300)) $((chart_y + 100)) click 1
timeout 10 xdotool key ctrl+s
dialog=
for _ in $(seq 100); do
  dialog=$(xdotool search --onlyvisible --name 'Сохранить график' 2>/dev/null | head -n 1)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "Ctrl+S opened no file dialog"
timeout 10 xdotool windowfocus --sync "$dialog"
sleep 0.5
timeout 10 xdotool key ctrl+a
timeout 20 xdotool type --delay 20 "$target"
timeout 10 xdotool key Return
for _ in $(seq 100); do
  [ -s "$target" ] && break
  sleep 0.1
done
[ -s "$target" ] || fail "no file was written"
size=$(identify -format '%m %wx%h' "$target")
echo "chart end-to-end: saved $size"
[ "$size" = "PNG 777x281" ] || fail "the saved picture is $size, not a PNG of the chart's size"

# The pointer rests on the marker of the first root (4,5953 on 0 in the automatic view):
# a tooltip window appears and stays while the pointer does, as Qt's own request for a
# tooltip comes after a rest.
# Qt asks only the active window for tooltips: the main window has the focus again.
marker_x=$((chart_x + 191)) marker_y=$((chart_y + 120))
timeout 10 xdotool windowfocus --sync "$window"
tooltips() { xwininfo -root -tree | grep -c '"rootscan": ("rootscan" "rootscan")'; }
xdotool mousemove $((marker_x - 3)) $((marker_y - 2))
sleep 0.1
xdotool mousemove "$marker_x" "$marker_y"
sleep 2.5  # past Qt's rest delay and the hiding that would follow it
import -window root -crop "260x120+$marker_x+$marker_y" +repage "$work/tooltip.png"
shown=$(tooltips)
echo "chart end-to-end: $shown tooltip window(s) after resting on the marker"
[ "$shown" -ge 1 ] || fail "no tooltip stays on the marker"
xdotool mousemove $((X + 5)) $((Y + 520))
sleep 1
[ "$(tooltips)" -eq 0 ] || fail "the tooltip stays after the pointer left the marker"

kill "$program_pid" 2>/dev/null
echo "chart end-to-end: passed (solved, zoomed, restored, saved, tooltip)"
