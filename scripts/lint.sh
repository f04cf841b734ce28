#!/usr/bin/env bash
# Checks formatting and runs clang-tidy over the project's own sources (needs a configured build/).
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files 'engine/*.cpp' 'engine/*.h' 'Assets/*.cpp' 'Assets/*.h' 'app/*.cpp' 'app/*.h')
clang-format --dry-run --Werror $files
[ -f build/compile_commands.json ] || cmake -S . -B build >/dev/null
clang-tidy -p build --quiet $(echo "$files" | grep '\.cpp$')
