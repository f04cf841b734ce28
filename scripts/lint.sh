#!/usr/bin/env bash
# Checks all the project's own sources; any finding fails. The JavaScript (the page's libraries,
# its service worker, the scripts and the browser tests) with ESLint (tools/lint/, its version
# pinned in the lock file), the shell scripts with shellcheck, the Python with pyflakes; the C++
# (the game, the engine, the app and the page, and the tests, benchmarks, fuzz targets and
# tools) with clang-format and clang-tidy, which use build/ (configured here when it is missing)
# for the compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

mapfile -t scripts < <(git ls-files '*.js' '*.mjs')
[ -x tools/lint/node_modules/.bin/eslint ] ||
  (cd tools/lint && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
tools/lint/node_modules/.bin/eslint --config tools/lint/eslint.config.mjs --max-warnings 0 "${scripts[@]}"
mapfile -t shells < <(git ls-files '*.sh')
shellcheck -x "${shells[@]}"
mapfile -t pythons < <(git ls-files '*.py')
pyflakes3 "${pythons[@]}"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
[ -f build/compile_commands.json ] || cmake -S . -B build >/dev/null
# The browser's own sources build with emscripten only, so build/ has no compile command for them;
# the fuzz targets' main is built by build-fuzz/ only, once a reader, so it is checked for one.
mapfile -t sources < <(printf '%s\n' "${files[@]}" | grep '\.cpp$' |
  grep -v -e '^engine/platform/web/' -e '^web/' -e '^fuzz/FuzzMain.cpp$')
run-clang-tidy -p build -j "$jobs" -quiet "${sources[@]/#/$PWD/}" \
  > build/clang-tidy.log 2>&1 || { grep -E 'warning:|error:' build/clang-tidy.log; exit 1; }
clang-tidy -p build --quiet --extra-arg='-DWANDERPET_FUZZ_READER="scene"' fuzz/FuzzMain.cpp \
  > build/clang-tidy-fuzz.log 2>&1 || { grep -E 'warning:|error:' build/clang-tidy-fuzz.log; exit 1; }
# The browser's sources, against the web build's headers and emscripten's own (test.sh builds
# them); build-web/ knows where its libraries are kept.
web_setting() {
  sed -n "s/^$1:PATH=//p" build-web/CMakeCache.txt 2>/dev/null
}
prefix=$(web_setting WANDERPET_WEB_PREFIX)
headers=$(web_setting WANDERPET_WEB_HEADERS)
sysroot=/usr/share/emscripten/cache/sysroot
mapfile -t web < <(printf '%s\n' "${files[@]}" | grep '\.cpp$' | grep -e '^engine/platform/web/' -e '^web/')
if [ -n "$prefix" ] && [ -d "$prefix/include/SDL2" ] && [ -d "$headers" ] && [ -d "$sysroot" ]; then
  printf '%s\n' "${web[@]}" | xargs -P "$jobs" -I{} clang-tidy --quiet {} -- -std=c++20 -I. \
    -isystem "$headers" -isystem "$prefix/include" -isystem "$prefix/include/SDL2" \
    --target=wasm32-unknown-emscripten \
    --sysroot="$sysroot" -isystem "$sysroot/include/compat" -D__EMSCRIPTEN__ -DEMSCRIPTEN \
    -fexceptions -Wno-deprecated-experimental-coroutine >build/clang-tidy-web.log 2>&1 ||
    { grep -E 'warning:|error:' build/clang-tidy-web.log; exit 1; }
else
  echo "lint: no web build in build-web/ (bash scripts/build-web.sh): its own sources not checked"
fi
echo "lint: no findings"
