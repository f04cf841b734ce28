#!/usr/bin/env bash
# Checks formatting and runs clang-tidy over the project's own sources; any finding fails.
# Uses build/ (configured here when it is missing) for the compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
mapfile -t files < <(git ls-files 'engine/*.cpp' 'engine/*.h' 'Assets/*.cpp' 'Assets/*.h' \
  'app/*.cpp' 'app/*.h')
clang-format --dry-run --Werror "${files[@]}"
[ -f build/compile_commands.json ] || cmake -S . -B build >/dev/null
mapfile -t sources < <(printf '%s\n' "${files[@]}" | grep '\.cpp$')
run-clang-tidy -p build -j "$jobs" -quiet "${sources[@]/#/$PWD/}" \
  > build/clang-tidy.log 2>&1 || { grep -E 'warning:|error:' build/clang-tidy.log; exit 1; }
echo "lint: no findings"
