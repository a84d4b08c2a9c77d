#!/usr/bin/env bash
# Takes a screenshot of Kelvora's main window on a private X screen: screenshot.sh OUT.png
set -euo pipefail
out=${1:-docs/main-window.png}
cd "$(dirname "$0")/.."
for tool in Xvfb import; do command -v $tool >/dev/null || { echo "needs xvfb and imagemagick" >&2; exit 2; }; done
display=:$((100 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display ./build/kelvora &
apid=$!
sleep 4
DISPLAY=$display import -window root "$out"
kill $apid 2>/dev/null || true
echo "saved $out"
