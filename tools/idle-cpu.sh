#!/usr/bin/env bash
# What a still home screen costs: `wanderpet play` in a window on a private Xvfb display
# (tests/window/xvfb-harness.sh), with SDL's software renderer (or the one SDL_RENDER_DRIVER
# names), past the splash to the home screen, left alone; prints the CPU time the game's process
# (every thread of it) took over SECONDS as a share of one core.
#
#   bash tools/idle-cpu.sh [WANDERPET [SECONDS]]      (default build/wanderpet 20)
#
# Needs xvfb and xdotool, as the window tests do; the probe beside WANDERPET finds the button.
set -euo pipefail
cd "$(dirname "$0")/.."
wanderpet=$(realpath "${1:-build/wanderpet}")
seconds=${2:-20}
probe="$(dirname "$wanderpet")/wanderpet_window_probe"

harness_name=idle-cpu
# shellcheck source=tests/window/xvfb-harness.sh
. tests/window/xvfb-harness.sh
harness_start

start_past_splash "$wanderpet"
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
