#!/usr/bin/env bash
# Draws web/icon.html as a square PNG with headless chromium: render-icon.sh SIZE OUT.png [maskable]
set -euo pipefail
size=$1
out=$2
page="$(cd "$(dirname "$0")/.." && pwd)/web/icon.html${3:+#$3}"
args=(--headless=new --disable-gpu --hide-scrollbars "--window-size=$size,$size")
# Chromium will not start its sandbox as root; the page drawn is our own file.
if [ "$(id -u)" -eq 0 ]; then args+=(--no-sandbox); fi
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"${CHROMIUM:-chromium}" "${args[@]}" "--user-data-dir=$profile" "--screenshot=$out" "file://$page" \
  >"$profile/log" 2>&1 || {
  cat "$profile/log" >&2
  exit 1
}
test -s "$out"
