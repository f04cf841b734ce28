#!/usr/bin/env bash
# Serves the browser build (build-web/) to phones on the same network, over HTTPS: a phone's
# browser gives motion and the camera to secure pages only. The certificate is our own, made with
# openssl on the first run: a small certificate authority, kept, and a server certificate it
# signs for this machine's addresses, made again when they change.
#
#   bash scripts/serve-web.sh [PORT]      (default 8443)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8443}
site=build-web
if [ ! -f "$site/index.html" ] || [ ! -f "$site/sw.js" ]; then
  echo "serve-web: no sealed build in $site/: run bash scripts/build-web.sh first" >&2
  exit 1
fi

tls="${XDG_DATA_HOME:-$HOME/.local/share}/wanderpet/serve-tls"
mkdir -p "$tls"
chmod 700 "$tls"
# This machine's IPv4 addresses on its networks, as the phone would reach it.
mapfile -t addresses < <(node -e '
  for (const list of Object.values(require("os").networkInterfaces()))
    for (const a of list) if (a.family === "IPv4" && !a.internal) console.log(a.address);')
names="DNS:localhost,IP:127.0.0.1"
for address in "${addresses[@]}"; do names="$names,IP:$address"; done

if [ ! -f "$tls/ca.pem" ]; then
  echo "serve-web: making a certificate authority of our own in $tls"
  openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -subj "/CN=Wanderpet local test CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout "$tls/ca.key" -out "$tls/ca.pem" 2>/dev/null
  chmod 600 "$tls/ca.key"
  rm -f "$tls/server.pem"
fi
if [ ! -f "$tls/server.pem" ] || [ "$(cat "$tls/names" 2>/dev/null)" != "$names" ]; then
  echo "serve-web: making the server's certificate for $names"
  openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=Wanderpet" \
    -keyout "$tls/server.key" -out "$tls/server.csr" 2>/dev/null
  chmod 600 "$tls/server.key"
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n' \
    "$names" >"$tls/server.ext"
  openssl x509 -req -sha256 -days 825 -in "$tls/server.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca.key" \
    -CAcreateserial -extfile "$tls/server.ext" -out "$tls/server.pem" 2>/dev/null
  echo "$names" >"$tls/names"
fi

for address in "${addresses[@]}"; do echo "serve-web: on a phone on this network, open https://$address:$port/"; done
echo "serve-web: on this machine, https://127.0.0.1:$port/"
echo "serve-web: the browser warns once about a certificate it does not know. To install the game"
echo "serve-web: and play it offline, trust $tls/ca.pem on the phone (Android: Settings,"
echo "serve-web: Security, Encryption & credentials, Install a certificate, CA certificate; iOS:"
echo "serve-web: open the file, install the profile, then trust it in About, Certificate Trust)."
echo "serve-web: Ctrl+C stops."
exec node scripts/serve-web.mjs "$site" "$port" "$tls/server.pem" "$tls/server.key"
