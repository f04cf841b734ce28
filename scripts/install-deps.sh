#!/usr/bin/env bash
# Installs the Debian packages of the groups named, only what is missing; as root, or through
# sudo otherwise.
#
#     bash scripts/install-deps.sh [--list] GROUP...
#
#   play   building and playing the game (scripts/play.sh)
#   test   what play needs, and the tests, the sanitizer and fuzz builds, the benchmarks and
#          the lint (of the C++, the JavaScript, the shell scripts and the Python)
#   web    the browser build (scripts/build-web.sh) and what its tests in headless chromium
#          need beside the desktop build
#
# --list prints the packages of the groups, one a line, and installs nothing.
set -euo pipefail

play=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core libsdl2-mixer-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  nlohmann-json3-dev libglm-dev libcli11-dev libfmt-dev libfast-float-dev
)
# The lint of the scripts and tools takes shellcheck and pyflakes3; ESLint comes from npm.
test=(
  git python3
  clang-format clang-tidy clang-14 libclang-rt-14-dev shellcheck pyflakes3
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool
)
# dpkg-dev for apt-get source; chromium draws the page's icons and runs its tests; fontTools
# cuts the page's font down; the header-only libraries are copied into the web build.
web=(
  cmake python3 fonts-dejavu-core python3-fonttools
  emscripten dpkg-dev chromium
  nlohmann-json3-dev libglm-dev libcli11-dev libfmt-dev libfast-float-dev
)

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
[ $# -gt 0 ] || { echo "usage: install-deps.sh [--list] play|test|web..." >&2; exit 2; }

packages=()
for group in "$@"; do
  case $group in
    play) packages+=("${play[@]}") ;;
    test) packages+=("${play[@]}" "${test[@]}") ;;
    web) packages+=("${web[@]}") ;;
    *) echo "install-deps: no group '$group' (play, test, web)" >&2; exit 2 ;;
  esac
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The browser tests and the lint install their npm packages; any node that brings npm will do.
for group in "$@"; do
  if [ "$group" != play ] && ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
