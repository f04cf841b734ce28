#!/usr/bin/env bash
# Installs what is missing of what playing needs (the play group of install-deps.sh: no test
# tools, no browser build), builds the game and plays it. Arguments go to `wanderpet play`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target wanderpet
exec build/wanderpet play "$@"
