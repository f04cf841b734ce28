#!/usr/bin/env bash
# Each screen's frame as the game draws it beside a plain SDL program drawing the same rectangles
# with the same textures, through Mesa's OpenGL (llvmpipe) in a window on a private Xvfb display
# (tests/window/xvfb-harness.sh): build/wanderpet_gl_bench (bench/gl), which times both frame
# after frame in turn. Prints a table a screen: the medians of the frame (drawn,
# presented and finished) and of its submit time (before SDL_RenderPresent), game against plain.
#
#   bash tools/gl-frame.sh [GL_BENCH [REPETITIONS [FILTER [WINDOW]]]]
#
# defaults build/wanderpet_gl_bench, 3, every screen, 1080x1920 (a phone's pixels; at most
# 1280x2048). FILTER is a regex of screen names ("home|ar"). REPETITIONS runs of 200 frames of
# each; the figures are the medians of the runs'. Needs xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=$(realpath "${1:-build/wanderpet_gl_bench}")
repetitions=${2:-3}
filter=${3:-.}
export WANDERPET_GL_WINDOW=${4:-1080x1920}

harness_name=gl-frame
harness_screen=1280x2048x24
# shellcheck source=tests/window/xvfb-harness.sh
. tests/window/xvfb-harness.sh
harness_start
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-opengl}

echo "gl-frame: load average $(cut -d ' ' -f 1-3 /proc/loadavg), renderer $SDL_RENDER_DRIVER," \
  "window $WANDERPET_GL_WINDOW"
"$bench" --benchmark_filter="BM_GlFrame/($filter)" --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/bench.json" \
  2>"$work/err" || fail "$bench failed"
python3 - "$work/bench.json" <<'PY'
import json
import sys

rows = [b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name", "median") == "median"]
# Frames (ms), then submit times (µs): the game's, the part of it spent finding the frame, the
# plain program's.
print(f"{'screen':<12} {'game ms':>8} {'plain ms':>9} {'ratio':>6}"
      f" {'game µs':>8} {'finding':>8} {'plain µs':>9} {'ratio':>6} {'calls':>6}")
for b in rows:
    name = b["run_name"].split("/")[1]
    calls = int(b["copies"] + b["fills"] + b["geometry"])
    print(f"{name:<12} {b['game_ms']:8.2f} {b['plain_ms']:9.2f} {b['frame_ratio']:6.3f}"
          f" {b['game_submit_us']:8.1f} {b['game_prepare_us']:8.1f} {b['plain_submit_us']:9.1f}"
          f" {b['submit_ratio']:6.2f}"
          f" {calls:6d}")
    # Either makes the two frames differ in more than the game's own work.
    if b["made"] or b["off_output"]:
        print(f"  {name}: {b['made']:.0f} pictures or texts made in the timed frames,"
              f" {b['off_output']:.0f} calls on the game's own textures")
PY
echo "gl-frame: load average $(cut -d ' ' -f 1-3 /proc/loadavg) at the end"
