#!/usr/bin/env bash
# Builds the game for the browser into build-web/: index.html, the .js, the .wasm and the packed
# assets. Installs what is missing (the web group of install-deps.sh). SDL2 and its libraries
# are built from Debian's own sources once and kept outside the clone, under
# ${XDG_CACHE_HOME:-~/.cache}/wanderpet/web-deps/KEY/ (build-web/deps/KEY/ when that cannot be
# written), KEY naming their Debian source versions, the options they are built with and
# emscripten's version: later runs, in this clone or another, only build the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-web"
jobs=$(nproc 2>/dev/null || echo 2)

bash scripts/install-deps.sh web
mkdir -p "$out"

# Debian's emcc runs its JavaScript tools through the node on PATH, which may not be Debian's own
# and then cannot find the modules Debian installs for it.
export NODE_PATH=/usr/share/nodejs

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs deb-src lines; derive them from the machine's own Debian sources, so no
# host is named here. Only this release's suites, since other archives may carry no sources.
ensure_deb_src() {
  if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then return; fi
  local codename list=/etc/apt/sources.list.d/wanderpet-deb-src.list
  # shellcheck source=/dev/null
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  python3 - "$codename" >"$out/deb-src.list" <<'EOF'
import glob, re, sys
codename = sys.argv[1]
def ours(suite):
    return suite == codename or suite.startswith(codename + "-")
lines = []
for path in glob.glob("/etc/apt/sources.list") + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    for line in open(path):
        words = line.split("#")[0].split()
        if len(words) >= 4 and words[0] == "deb":
            rest = words[1:]
            options = [w for w in rest if w.startswith("[")]
            plain = [w for w in rest if not w.startswith("[")]
            if ours(plain[1]):
                lines.append(" ".join(["deb-src"] + options + plain))
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in re.split(r"\n\s*\n", open(path).read()):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line:
                continue
            key, value = line.split(":", 1)
            fields[key.strip()] = value.split()
        if "deb" not in fields.get("Types", []) or fields.get("Enabled", ["yes"]) == ["no"]:
            continue
        signed = fields.get("Signed-By")
        option = f" [signed-by={signed[0]}]" if signed else ""
        for uri in fields.get("URIs", []):
            for suite in fields.get("Suites", []):
                if ours(suite):
                    lines.append(f"deb-src{option} {uri} {suite} {' '.join(fields.get('Components', []))}")
print("\n".join(dict.fromkeys(lines)))
EOF
  if [ ! -s "$out/deb-src.list" ]; then
    echo "build-web: found no Debian source to derive a deb-src line from" >&2
    exit 1
  fi
  as_root cp "$out/deb-src.list" "$list"
  # Another install may hold apt's lock for a while: wait for it rather than fail.
  local try
  for try in $(seq 30); do
    if as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q -o DPkg::Lock::Timeout=60; then
      return
    fi
    echo "build-web: apt-get update failed (try $try of 30), trying again" >&2
    sleep 10
  done
  exit 1
}

# One library: its Debian source, configured with emcmake, built static, installed in the prefix.
build_library() {
  local source=$1
  shift
  # The stamp keeps the options it was built with: changed options build it again.
  local stamp="$deps/$source.built"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$*" ]; then return; fi
  echo "build-web: building $source for the web"
  mkdir -p "$deps/src/$source"
  if [ ! -d "$deps/src/$source/tree" ]; then
    # As root, apt warns that it fetches unsandboxed; the log keeps that.
    (cd "$deps/src/$source" && apt-get source -q "$source") >"$deps/$source.fetch.log" 2>&1 || {
      cat "$deps/$source.fetch.log" >&2
      return 1
    }
    mv "$(find "$deps/src/$source" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$deps/src/$source/tree"
  fi
  # Configured afresh: a cache made with other options, or in another clone, misleads cmake.
  rm -rf "$deps/build/$source"
  if ! {
    emcmake cmake -S "$deps/src/$source/tree" -B "$deps/build/$source" -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$deps/$source.log" 2>&1 &&
      cmake --build "$deps/build/$source" -j"${library_jobs:-$jobs}" >>"$deps/$source.log" 2>&1 &&
      cmake --install "$deps/build/$source" >>"$deps/$source.log" 2>&1
  }; then
    tail -n 30 "$deps/$source.log" >&2
    echo "build-web: $source failed; the whole log is $deps/$source.log" >&2
    return 1
  fi
  echo "$*" >"$stamp"
  # The installed library is all that is kept: the sources and build trees are ten times its size.
  rm -rf "$deps/src/$source" "$deps/build/$source"
}

# Waits for the library builds running in the background; fails when any of them failed.
wait_for_builds() {
  local pid failed=0
  for pid in "$@"; do wait "$pid" || failed=1; done
  if [ "$failed" -ne 0 ]; then
    echo "build-web: a library failed to build; the logs are in $deps" >&2
    exit 1
  fi
}

freetype=(freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
sdl2=(libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF)
sdl2_image=(libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF
  -DSDL2IMAGE_WEBP=OFF)
sdl2_ttf=(libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF)
sdl2_mixer=(libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON)

# The version of a Debian source package that apt-get source fetches.
source_version() {
  apt-get source --print-uris "$1" 2>/dev/null |
    awk '$2 ~ /\.dsc$/ && !v { v = $2; sub(/^[^_]*_/, "", v); sub(/\.dsc$/, "", v) } END { print v }'
}

# What the libraries are made of: each one's source version and options, and the compiler.
ensure_deb_src
recipe=$(
  for library in freetype sdl2 sdl2_image sdl2_ttf sdl2_mixer; do
    declare -n built=$library
    version=$(source_version "${built[0]}")
    [ -n "$version" ] || { echo "build-web: apt has no source of ${built[0]}" >&2; exit 1; }
    echo "${built[0]} $version ${built[*]:1}"
  done
  emcc --version 2>/dev/null | sed -n 1p
)
key=$(printf '%s\n' "$recipe" | sha256sum | cut -c1-16)

# Kept outside the clone, so that every clone and every fresh one shares them.
cache="${XDG_CACHE_HOME:-${HOME:-/nonexistent}/.cache}/wanderpet/web-deps"
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
  echo "build-web: $cache cannot be written; the libraries go to build-web/deps/"
  cache="$out/deps"
  mkdir -p "$cache"
fi
deps="$cache/$key"
prefix="$deps/prefix"
mkdir -p "$deps"
printf '%s\n' "$recipe" >"$deps/recipe"
# One build of the libraries at a time, whichever clone asks for them; the others wait and use it.
exec 9>"$deps/lock"
flock 9

started=$(date +%s)
# Most of the time goes to configuring, one compiler call after another: what does not wait for
# another library builds beside it. SDL2_ttf needs freetype and SDL2; the other two SDL2 only.
# Two or three build side by side, so each takes a share of the cores.
library_jobs=$(((jobs + 1) / 2))
build_library "${freetype[@]}" &
first=$!
build_library "${sdl2[@]}" &
wait_for_builds "$first" $!
build_library "${sdl2_image[@]}" &
first=$!
build_library "${sdl2_ttf[@]}" &
second=$!
build_library "${sdl2_mixer[@]}" &
wait_for_builds "$first" "$second" $!
echo "build-web: libraries ready in $(($(date +%s) - started)) s, in $deps"
flock -u 9

# The header-only libraries come from the host's Debian packages, copied into the build's own
# folder, so the build sees no other host header and follows the host's versions.
headers="$out/headers"
rm -rf "$headers"
mkdir -p "$headers"
# With their own times, so that unchanged headers build nothing again.
for header in nlohmann glm fmt fast_float CLI; do cp -a "/usr/include/$header" "$headers/"; done

started=$(date +%s)
emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DWANDERPET_PLATFORM=web \
  -DWANDERPET_WEB_PREFIX="$prefix" -DWANDERPET_WEB_HEADERS="$headers" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >"$out/configure.log" 2>&1 || {
  cat "$out/configure.log" >&2
  exit 1
}
cmake --build "$out" -j"$jobs"
echo "build-web: game built in $(($(date +%s) - started)) s"
