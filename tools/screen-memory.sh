#!/usr/bin/env bash
# What `wanderpet play` holds in memory on each screen: the game in a window on a private Xvfb
# display (tests/window/xvfb-harness.sh) with SDL's software renderer (or the one
# SDL_RENDER_DRIVER names), past the splash; it visits every screen from home, lets it come to
# rest, and prints the process's resident memory there (VmRSS) and at its peak (VmHWM). With
# ROUNDS above 1 the tour goes round again, and each round's last line shows whether it grew.
#
#   bash tools/screen-memory.sh [WANDERPET [ROUNDS [SETTLE]]]   (default build/wanderpet 1 3)
#
# SETTLE is the seconds spent on each screen. Needs xvfb and xdotool, as the window tests do.
set -euo pipefail
cd "$(dirname "$0")/.."
wanderpet=$(realpath "${1:-build/wanderpet}")
rounds=${2:-1}
settle=${3:-3}
probe="$(dirname "$wanderpet")/wanderpet_window_probe"

harness_name="screen-memory"
# shellcheck source=tests/window/xvfb-harness.sh
. tests/window/xvfb-harness.sh
harness_start

start_past_splash "$wanderpet"
sleep "$settle"

status_kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game_pid/status"; }
report() {  # ROUND SCREEN
  printf 'screen-memory: round %d %-12s rss %4d MB  peak %4d MB\n' "$1" "$2" \
    $(($(status_kb VmRSS) / 1024)) $(($(status_kb VmHWM) / 1024))
}
# The presses from home to a screen, and how many Backs close what they opened.
visit() {  # ROUND SCREEN BACKS PATH...
  local round=$1 screen=$2 backs=$3
  shift 3
  local path
  for path in "$@"; do
    click_on "$path"
    sleep 0.5
  done
  sleep "$settle"
  report "$round" "$screen"
  for ((i = 0; i < backs; i++)); do
    xdotool key --window "$window" Escape
    sleep 0.5
  done
  click_on UI/Menu/HomeButton
  sleep "$settle"
}

info=UI/Menu/InfoButton
for ((round = 1; round <= rounds; round++)); do
  report "$round" home
  visit "$round" steps 0 UI/Nav/StepsButton
  visit "$round" ar 0 UI/Nav/ARButton UI/ARScreen/ARStart
  visit "$round" explore 0 UI/Nav/ExploreButton
  visit "$round" skins 1 UI/Menu/SkinsButton
  visit "$round" info 1 "$info"
  visit "$round" how-to-play 2 "$info" UI/Overlays/InfoScreen/HowToPlayButton
  visit "$round" quorvale 2 "$info" UI/Overlays/InfoScreen/QuorvaleButton
  visit "$round" credits 2 "$info" UI/Overlays/InfoScreen/CreditsButton
  report "$round" home
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the tour"
