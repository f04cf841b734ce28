#!/usr/bin/env bash
# The soak: an hour (by default) of simulated random play on the main scene under the address
# and undefined-behaviour sanitizers. Prints one JSON line: what was played, every error logged,
# and the resident size at 10 and 60 simulated minutes; exit status 1 when an error was logged
# or the resident size grew by more than 5 % between the two. The sanitizer keeps freed memory
# aside for a while to catch late uses; a small quarantine keeps that out of the figure.
#
#     bash tools/soak.sh [MINUTES [SEED]]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DWANDERPET_SANITIZE=ON -DWANDERPET_BENCH=OFF \
  >/dev/null
cmake --build build-asan -j"$(nproc 2>/dev/null || echo 2)" --target wanderpet_soak >/dev/null
ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=4 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-asan/wanderpet_soak "${1:-60}" "${2:-1}"
