#!/bin/bash
# Takes every picture the README shows, again, from the program as it is: each scene of
# build/tests/window/screenshot_scene (the window after a solve, in Russian and in English, a
# zoomed and a deep-zoomed chart, two equations with a marker's tooltip, «Подробности», the
# methods, the save dialog, a student's table checked)
# runs under an X server of its own with a window manager, and each window is cut out with
# its frame; the lab report's first page comes from rootscan --report through pdftoppm.
#   scripts/screenshots.sh [OUTPUT_FOLDER]      (docs/ by default; the tree must be built)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$top/docs}
scene_program=$top/build/tests/window/screenshot_scene
rootscan=$top/build/window/rootscan
tools=(Xvfb openbox xdotool xwininfo xprop import convert identify pdftoppm)
for tool in "${tools[@]}" "$scene_program" "$rootscan"; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (scripts/setup.sh installs the tools; build the tree first)" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work" "${documents:+$student}"
}
trap cleanup EXIT

export LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8

# An X server and a window manager for one scene; sets DISPLAY.
start_display() {
  rm -f "$work/display"
  timeout 120 Xvfb -displayfd 3 -screen 0 1700x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "screenshots: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
  timeout 120 openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# Runs scene $1 and waits until it is set; moves the pointer where the scene asks.
run_scene() {
  start_display
  # A file of the scene's own: the shell may open it only after the first look below.
  local said=$work/$1.out
  (cd "${scene_folder:-$work}" && exec timeout 90 "$scene_program" "$1") >"$said" 2>"$work/$1.err" &
  pids+=($!)
  for _ in $(seq 600); do
    grep -q '^ready$' "$said" 2>/dev/null && break
    sleep 0.1
  done
  grep -q '^ready$' "$said" || {
    echo "screenshots: scene $1 did not get ready: $(cat "$said" "$work/$1.err")" >&2
    exit 1
  }
  local pointer
  pointer=$(grep '^pointer ' "$said" | head -n 1 | cut -d' ' -f2- || true)
  if [ -n "$pointer" ]; then
    # From a pixel beside it, so that the chart sees the pointer move in.
    set -- $pointer
    xdotool mousemove $(($1 - 3)) $(($2 - 2))
    sleep 0.2
    xdotool mousemove "$1" "$2"
    sleep 2.5  # past Qt's rest delay for a tooltip
  else
    xdotool mousemove 1690 890
    sleep 1
  fi
}

# Cuts the window named $1 out of the screen with its frame into $2; then crops the chart's
# client rectangle ($3 = WxH+X+Y within the client area) instead when given.
capture() {
  local window geometry x y width height left right top bottom
  window=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$window" ] || { echo "screenshots: no window named $1" >&2; exit 1; }
  geometry=$(xwininfo -id "$window")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
  width=$(awk '/Width:/ {print $2}' <<<"$geometry")
  height=$(awk '/Height:/ {print $2}' <<<"$geometry")
  import -window root "$work/screen.png"
  if [ $# -ge 3 ]; then
    local inner=$3
    local cw=${inner%%x*} rest=${inner#*x}
    local ch=${rest%%+*} offsets=${rest#*+}
    local cx=${offsets%%+*} cy=${offsets#*+}
    convert "$work/screen.png" -crop "${cw}x${ch}+$((x + cx))+$((y + cy))" +repage "$2"
  else
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
      sed 's/.*= *//; s/,/ /g')
    convert "$work/screen.png" -crop \
      "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" +repage "$2"
  fi
  echo "wrote $2 ($(identify -format '%wx%h' "$2"))"
}

end_scene() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}

# The save dialog lists the folder the scene runs in: a student's, with a picture in it,
# at a path that reads well in the picture.
student=/tmp/student
[ -e "$student" ] && { echo "screenshots: $student is in the way" >&2; exit 1; }
documents=$student/Документы
mkdir -p "$documents"

run_scene window
capture '^Form1$' "$out/screenshot.png"
cp "$out/screenshot.png" "$documents/график.png"
end_scene

# The same window on an English desktop.
LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LANGUAGE=en run_scene window
capture '^Form1$' "$out/screenshot-en.png"
end_scene

run_scene zoomed
capture '^Form1$' "$out/zoomed_chart.png"
end_scene

run_scene deep
# The chart alone, at its place in the client area.
capture '^Form1$' "$out/deep-zoom.png" 777x281+16+72
end_scene

run_scene typed
capture '^Form1$' "$out/typed-equation.png"
end_scene

run_scene pole
capture '^Form1$' "$out/pole.png"
end_scene

run_scene explain
capture '^Form1$' "$out/explain-screenshot.png"
capture '^Подробности$' "$out/details.png"
end_scene

run_scene methods
capture '^Form1$' "$work/methods-window.png"
capture '^Подробности$' "$work/methods-details.png"
convert "$work/methods-window.png" -size 16x1 xc:white "$work/methods-details.png" \
  -background white -gravity north +append "$out/methods.png"
echo "wrote $out/methods.png ($(identify -format '%wx%h' "$out/methods.png"))"
end_scene

run_scene check
capture '^Проверка таблицы$' "$out/check.png"
end_scene

scene_folder=$documents run_scene dialog
capture 'Сохранить график' "$out/save-dialog.png"
end_scene

# The report's first page, as `rootscan --report` writes it.
env -u DISPLAY "$rootscan" --report "$work/report.pdf" 4 7 0,5 0,0001 0,1
pdftoppm -r 80 -f 1 -l 1 -singlefile -png "$work/report.pdf" "$work/report"
convert "$work/report.png" -bordercolor '#b0b0b0' -border 1 "$out/report.png"
echo "wrote $out/report.png ($(identify -format '%wx%h' "$out/report.png"))"
