#!/usr/bin/env bash
# The game in a real window: a private Xvfb, `wanderpet play` in it, xdotool as the player.
#
#   window-test.sh CASE WANDERPET PROBE
#
# CASE is one of: click (the steps button changes the screen), swipe (a mouse swipe pages),
# walk (holding W counts steps), sigterm and sigint (the signal saves the store and ends the
# game cleanly), resize
# (a landscape window keeps the portrait screen letterboxed).
set -euo pipefail

case_name=$1
wanderpet=$2
probe=$3

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window-test: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "window-test $case_name: $*" >&2
  echo "--- the game's log:" >&2
  cat "$work/err" >&2 || true
  exit 1
}

# How long any wait below may take before the test fails: generous, since the machine may be
# busy building; what is waited for normally comes within a second.
patience=30

# Polls `test` (a command) every 50 ms until it holds; fails naming `what` after $patience s.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${patience} s for $what"
    sleep 0.05
  done
}

# Xvfb picks a free display itself and names it on fd 3: tests can run side by side.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until "Xvfb to name its display: $(cat "$work/xvfb.log" 2>/dev/null)" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
export XDG_DATA_HOME="$work/data"
unset WAYLAND_DISPLAY

# Every help panel already closed once, so the screens underneath take the clicks.
cat >"$work/prefs.json" <<'EOF'
{"ButtonTutorialShown": 1, "Step_Tutorial": 1, "AR_Tutorial": 1, "Explore_Tutorial": 1,
 "Character_Tutorial": 1}
EOF

splash=Button_Functions.SplashscreenExit.activeInHierarchy
"$wanderpet" play --prefs "$work/prefs.json" --camera test \
  --watch GameLogic.gameState,GameLogic.Steps,$splash 2>"$work/err" &
game_pid=$!

# The game has logged a line matching an extended regex, at least `count` times (1).
logged() {
  [ "$(grep -Ec "$1" "$work/err")" -ge "${2:-1}" ] && return 0
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
  return 1
}
# Waits for the game to log a line matching an extended regex (the `count`th such line).
wait_for() {
  wait_until "a log line matching: $1" logged "$@"
}

# The first frame is on the screen: the window is mapped and the game reads its events.
wait_for '^info: First frame drawn '
window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Wanderpet$' | head -n 1) ||
  true
[ -n "$window" ] || fail "no window titled Wanderpet within ${patience} s"

# The window's size and where the letterboxed 1080 x 1920 screen lands in it.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_w=$WIDTH
  win_h=$HEIGHT
}
# Logical screen point -> window pixel, "X Y".
to_window() {
  awk -v x="$1" -v y="$2" -v w="$win_w" -v h="$win_h" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    printf "%d %d\n", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + y * s }'
}
click_at() {  # logical X Y
  read -r px py < <(to_window "$1" "$2")
  xdotool mousemove --window "$window" "$px" "$py" click 1
}
click_on() {  # a UI object's path
  read -r lx ly < <("$probe" point "$1")
  click_at "$lx" "$ly"
}
geometry

# Past the splash to the home screen.
click_on UI/Splash/StartButton
wait_for "^info: watch: $splash = false\$"

case $case_name in
  click)
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    ;;
  swipe)
    read -r x0 y0 < <(to_window 900 1100)
    read -r x1 y1 < <(to_window 180 1100)
    # The game takes one change of the touch a frame, however fast they come: no pacing needed.
    xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1
    for i in 1 2 3 4 5 6; do
      xdotool mousemove --window "$window" $((x0 + (x1 - x0) * i / 6)) "$y0"
    done
    xdotool mouseup 1
    wait_for '^info: watch: GameLogic.gameState = [1-7]$'
    ;;
  walk)
    xdotool keydown --window "$window" w
    wait_for '^info: Step detected! Count: 4$'
    xdotool keyup --window "$window" w
    ;;
  sigterm | sigint)
    signal=$(echo "${case_name#sig}" | tr a-z A-Z)
    xdotool keydown --window "$window" w
    wait_for '^info: Step detected! Count: 3$'
    xdotool keyup --window "$window" w
    # Started from this script, the game had SIGINT ignored by the shell: it quits all the same.
    kill -"$signal" "$game_pid"
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "exit status $status after SIG$signal"
    # The game is over, so its log is whole: the last step it counted is the one to be saved.
    steps=$(grep -Eo 'Step detected! Count: [0-9]+' "$work/err" | tail -n 1 | grep -Eo '[0-9]+$')
    grep -Eq "\"DailySteps\": *$steps\b" "$work/prefs.json" ||
      fail "the store was not saved with $steps steps: $(cat "$work/prefs.json")"
    ;;
  resize)
    timeout "$patience" xdotool windowsize --sync "$window" 800 600 ||
      fail "the window did not take 800x600 within ${patience} s"
    geometry
    [ "$win_w" -eq 800 ] && [ "$win_h" -eq 600 ] || fail "the window is ${win_w}x${win_h}, not 800x600"
    # The game sees the new size before the key, which comes after it: the shot is of a frame
    # drawn at 800x600.
    xdotool key --window "$window" F12
    wait_for '^info: Screenshot saved to '
    shot=$(grep -Eo 'Screenshot saved to .*' "$work/err" | tail -n 1 | sed 's/^Screenshot saved to //')
    [ "$("$probe" size "$shot")" = "800 600" ] || fail "the screenshot is $("$probe" size "$shot"), not 800 600"
    # 600 high fits 337 of width: bars left and right, the game in the middle.
    for x in 40 760; do
      [ "$("$probe" pixel "$shot" "$x" 300)" = "0 0 0" ] || fail "no letterbox bar at x=$x"
    done
    [ "$("$probe" pixel "$shot" 400 300)" != "0 0 0" ] || fail "nothing drawn in the middle"
    # And a click still lands where the screen is drawn.
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "window-test $case_name: ok"
