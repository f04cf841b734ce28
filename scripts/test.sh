#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as built for play, once
# under the address and undefined-behaviour sanitizers, and the browser build in headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play test web
jobs=$(nproc 2>/dev/null || echo 2)

# Tests and benchmarks asked for, whatever build/ was configured with before; ctest fails when
# it finds no tests (a missing GoogleTest leaves them out).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWANDERPET_TESTS=ON -DWANDERPET_BENCH=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --no-tests=error -j"$jobs")

# Built with clang, so that every change is also checked by a second compiler at no extra cost.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DWANDERPET_SANITIZE=ON -DWANDERPET_BENCH=OFF
cmake --build build-asan -j"$jobs"
# GStreamer keeps its registry for the whole process; leak reports would be about that, not us.
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1 \
  ctest --output-on-failure --no-tests=error -j"$jobs")

# Every reader of outside input, fuzzed for a minute each (clang-14, its own build folder).
FUZZ_JOBS="$jobs" bash scripts/fuzz.sh 60

# The browser build; its libraries are built once and kept in a cache outside the clone.
bash scripts/build-web.sh
# puppeteer-core alone, no browser download: the tests drive Debian's chromium. The registry may
# stumble once; a second try is cheap.
(cd tests/web && for try in 1 2 3; do
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error && break
  [ "$try" -lt 3 ] || exit 1
  echo "test: npm ci failed, trying again" >&2
  sleep 5
done)
node tests/web/run.mjs build-web
