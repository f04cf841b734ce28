# shellcheck shell=bash
# The game in a real window on a private Xvfb display, for the scripts that play it so
# (tests/window/window-test.sh, tools/idle-cpu.sh); sourced, not run. harness_start makes the work
# folder (removed at exit, with the game and Xvfb ended) and the display; start_game plays the
# game in it with every help panel closed once already; the rest waits for what its log says
# and clicks where the game's logical screen (1080 wide, 16:9 to 21:9) lands in the window.
#
# The sourcing script sets harness_name (its messages' prefix) and probe (the window probe, for
# click_on) before it sources this.
harness_name=${harness_name:-xvfb-harness}
probe=${probe:-}
# The virtual screen, WIDTHxHEIGHTxDEPTH: a window larger than a desktop's needs a larger one.
harness_screen=${harness_screen:-1280x1024x24}

# How long any wait may take before it fails: generous, since the machine may be busy building;
# what is waited for normally comes within a second (a walk within ten).
patience=30
work=
xvfb_pid=
game_pid=

harness_finish() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ -n "$work" ]; then rm -rf "$work"; fi
}

fail() {
  echo "$harness_name: $*" >&2
  if [ -s "$work/err" ]; then
    echo "--- the game's log:" >&2
    cat "$work/err" >&2
  fi
  exit 1
}

# Polls a command every 50 ms until it succeeds; fails naming WHAT after $patience seconds.
wait_until() {  # WHAT COMMAND...
  local what=$1
  shift
  local deadline=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${patience} s for $what"
    sleep 0.05
  done
}

# The work folder and a display of its own: Xvfb picks a free one and names it on fd 3, so that
# these scripts can run side by side.
harness_start() {
  local tool
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/install-deps.sh test)"
  done
  work=$(mktemp -d)
  trap harness_finish EXIT
  Xvfb -displayfd 3 -screen 0 "$harness_screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until "Xvfb to name its display: $(cat "$work/xvfb.log" 2>/dev/null)" test -s "$work/display"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  export XDG_DATA_HOME="$work/data"
  unset WAYLAND_DISPLAY
}

# `wanderpet play` in the window, its log in $work/err, its saved game $work/prefs.json with
# every help panel closed once, so that the screens underneath take the clicks; waits for its
# first frame and its window ($window).
start_game() {  # WANDERPET ARGS...
  local wanderpet=$1
  shift
  cat >"$work/prefs.json" <<'EOF'
{"ButtonTutorialShown": 1, "Step_Tutorial": 1, "AR_Tutorial": 1, "Explore_Tutorial": 1,
 "Character_Tutorial": 1}
EOF
  "$wanderpet" play --prefs "$work/prefs.json" --camera test "$@" 2>"$work/err" &
  game_pid=$!
  # Clicks before the first frame is drawn can land on a window not yet shown.
  wait_for '^info: First frame drawn '
  window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Wanderpet$' |
    head -n 1) || true
  [ -n "$window" ] || fail "no window titled Wanderpet within ${patience} s"
  geometry
}

# The game has logged a line matching an extended regex; with FROM, after the first FROM lines.
logged() {  # REGEX [FROM]
  tail -n +$((${2:-0} + 1)) "$work/err" | grep -Eq "$1" && return 0
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
  return 1
}
# Waits for such a line (FROM: a mark).
wait_for() {  # REGEX [FROM]
  wait_until "a log line matching: $1" logged "$@"
}
# The number of lines in the game's log so far.
mark() {
  wc -l <"$work/err"
}
# The last value the game's log gave a watched PATH.
last_watch() {
  grep -E "^info: watch: $1 = " "$work/err" | tail -n 1 | sed 's/^.* = //'
}

# The window's size ($win_w, $win_h).
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_w=$WIDTH
  win_h=$HEIGHT
}
# The logical screen's height in the window: its shape at 1080 wide, from 16:9 to 21:9 (as
# the game's LogicalScreen takes it).
logical_height() {
  awk -v w="$win_w" -v h="$win_h" 'BEGIN {
    l = int(1080 * h / w + 0.5); if (l < 1920) l = 1920; if (l > 2520) l = 2520; print l }'
}
# Logical screen point -> window pixel, "X Y".
to_window() {
  awk -v x="$1" -v y="$2" -v w="$win_w" -v h="$win_h" -v l="$(logical_height)" 'BEGIN {
    s = w / 1080 < h / l ? w / 1080 : h / l
    printf "%d %d\n", (w - 1080 * s) / 2 + x * s, (h - l * s) / 2 + y * s }'
}
click_at() {  # logical X Y
  local px py
  read -r px py < <(to_window "$1" "$2")
  xdotool mousemove --window "$window" "$px" "$py" click 1
}
click_on() {  # a UI object's path
  local lx ly
  read -r lx ly < <("$probe" --screen "${win_w}x${win_h}" point "$1")
  click_at "$lx" "$ly"
}

# The game on SDL's software renderer (or the one SDL_RENDER_DRIVER names), started and past its
# splash: the still home screen the measuring tools start from.
start_past_splash() {  # WANDERPET
  export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
  local splash=Button_Functions.SplashscreenExit.activeInHierarchy
  start_game "$1" --watch "$splash"
  click_on UI/Splash/StartButton
  wait_for "^info: watch: $splash = false\$"
}
