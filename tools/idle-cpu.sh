#!/usr/bin/env bash
# What a still home screen costs: `wanderpet play` in a window on a private Xvfb display, with
# SDL's software renderer (or the one SDL_RENDER_DRIVER names), past the splash to the home screen, left alone; prints the CPU time
# the game's process (every thread of it) took over SECONDS as a share of one core.
#
#   bash tools/idle-cpu.sh [WANDERPET [SECONDS]]      (default build/wanderpet 20)
#
# Needs xvfb and xdotool, as the window tests do; the probe beside WANDERPET finds the button.
set -euo pipefail
cd "$(dirname "$0")/.."
wanderpet=$(realpath "${1:-build/wanderpet}")
seconds=${2:-20}
probe="$(dirname "$wanderpet")/wanderpet_window_probe"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle-cpu: $tool is missing (bash scripts/install-deps.sh test)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
export XDG_DATA_HOME="$work/data"
unset WAYLAND_DISPLAY

# The help panels closed once already, as for a player who has played before.
cat >"$work/prefs.json" <<'JSON'
{"ButtonTutorialShown": 1, "Step_Tutorial": 1, "AR_Tutorial": 1, "Explore_Tutorial": 1,
 "Character_Tutorial": 1}
JSON
SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} "$wanderpet" play --prefs "$work/prefs.json" --camera test \
  --watch Button_Functions.SplashscreenExit.activeInHierarchy 2>"$work/err" &
game_pid=$!

wait_for() {
  for _ in $(seq 400); do
    grep -Eq "$1" "$work/err" && return 0
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/err" >&2; exit 1; }
    sleep 0.05
  done
  echo "idle-cpu: no log line matching $1" >&2
  cat "$work/err" >&2
  exit 1
}

wait_for '^info: watch: Button_Functions'
window=$(xdotool search --sync --name '^Wanderpet$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <("$probe" point UI/Splash/StartButton)
read -r px py < <(awk -v x="$x" -v y="$y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
  s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
  printf "%d %d\n", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + y * s }')
xdotool mousemove --window "$window" "$px" "$py" click 1
wait_for 'SplashscreenExit.activeInHierarchy = false$'
# The splash fades out and the home screen's glides come to rest.
sleep 5

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
t0=$(ticks)
s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks)
s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$(getconf CLK_TCK)" -v n="$seconds" \
  'BEGIN { printf "idle-cpu: %.1f %% of one core over %d s of a still home screen\n", 100 * (b - a) / hz / (e - s), n }'
