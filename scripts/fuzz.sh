#!/usr/bin/env bash
# Builds the fuzz targets (clang-14, libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each for a while from seeds made of the game's real files. A crash is
# kept in build-fuzz/crashes/READER/: fix it, then add the input to
# tests/data/regressions/fuzz/READER/, which ctest reads back.
#
#     bash scripts/fuzz.sh [SECONDS_EACH]     (60 by default; FUZZ_PARALLEL targets at a time, 3)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
parallel=${FUZZ_PARALLEL:-3}
readers=(scene settings store trace script set svg png history detector render)
out=build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWANDERPET_FUZZ=ON -DWANDERPET_BENCH=OFF >/dev/null
cmake --build "$out" -j"${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target wanderpet_fuzz

# Seeds: the real files of each kind, the kept regressions, and hand-written ones where the game
# ships none (scripts, --set values, stores, PNGs, step histories, --render places and sizes).
seed() {
  local reader=$1
  shift
  mkdir -p "$out/seeds/$reader"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$out/seeds/$reader/"; done
  return 0
}
rm -rf "$out/seeds"
seed scene Assets/Scenes/*.json tests/data/regressions/*.scene.json
seed settings Assets/Settings/*.json tests/data/regressions/*.settings.json
seed store tests/data/regressions/*.prefs.json
seed trace tests/data/regressions/*.csv
# A real walk's first second: whole traces are far longer than the fuzzer needs.
head -n 100 tests/data/walk-front-pocket.csv >"$out/seeds/trace/walk-front-pocket-head.csv"
seed script tests/data/regressions/*.jsonl
seed svg Assets/Art/*.svg
seed detector Assets/Settings/*.json tests/data/regressions/*.settings.json
for reader in "${readers[@]}"; do
  seed "$reader" fuzz/seeds/"$reader"/* tests/data/regressions/fuzz/"$reader"/*
  mkdir -p "$out/corpus/$reader" "$out/crashes/$reader" "$out/logs"
done

run_one() {
  local reader=$1
  local dict=()
  case $reader in
    trace | png | history | render) ;;
    svg) dict=(-dict=fuzz/svg.dict) ;;
    *) dict=(-dict=fuzz/json.dict) ;;
  esac
  # Leaks are the sanitizer build's business; GStreamer keeps its registry for good.
  if ASAN_OPTIONS=detect_leaks=0 "$out/fuzz/fuzz_$reader" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$out/crashes/$reader/" "$out/corpus/$reader" "$out/seeds/$reader" \
    >"$out/logs/$reader.log" 2>&1; then
    echo "fuzz: $reader: $(grep -E '^stat::number_of_executed_units' "$out/logs/$reader.log" |
      awk '{print $2}') inputs in ${seconds}s, no fault"
  else
    echo "fuzz: $reader: FAULT, input kept in $out/crashes/$reader/; the end of its log:" >&2
    tail -n 40 "$out/logs/$reader.log" >&2
    return 1
  fi
}
export -f run_one
export out seconds
printf '%s\n' "${readers[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'
