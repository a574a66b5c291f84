# Sourced by the end-to-end tests: an X server of the test's own and the real program in
# it, its window focused. The sourcing script sets `test_name`, `work` (a folder for
# screenshots and logs) and `tools` (the commands it needs besides Xvfb and xdotool).
#   start_program PROGRAM [ARGUMENT...]   sets program_pid, window, X and Y
# Afterwards `locale_name` and `separator` say which locale the program runs under.

fail() {
  echo "$test_name: FAILED: $*" >&2
  exit 1
}
session_tools=(Xvfb xdotool timeout)
for tool in "${session_tools[@]}" "${tools[@]}"; do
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

mkdir -p "$work"
rm -f "$work"/*.png "$work"/display

# Xvfb picks a free display itself and writes its number once it accepts clients. Under
# `timeout`, neither it nor the program outlives the test even if the test is killed.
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

start_program() {
  LC_ALL=$locale_name timeout 150 "$@" >"$work/program.log" 2>&1 &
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
}
